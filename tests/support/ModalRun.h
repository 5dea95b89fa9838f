// Acting on a modal window from inside its own event loop, once it is ready
// for the user: shown, the active window and holding the keyboard focus.
#pragma once

#include <QWidget>

#include <chrono>
#include <functional>

// Polls until the active modal window is ready, then calls act with it,
// once. The running test fails when no such window comes within the
// deadline; the modal watchdog closes one that act leaves open.
void WhenAModalWindowRuns(std::function<void(QWidget*)> act,
                          std::chrono::milliseconds deadline = std::chrono::milliseconds(20000));
