/* The program's own resource and command numbers. Only #define lines with
   plain numbers, so that the resource compiler and the C++ code share them;
   the framework's standard numbers live in platform/core/StandardIds.h. */
#ifndef ORLIX_RES_RESOURCE_H
#define ORLIX_RES_RESOURCE_H

/* The numbers stand in one column, as a table; clang-format leaves it so. */
/* clang-format off */

#define IDD_ABOUTBOX                100
#define IDR_MAINFRAME               128
#define IDR_SCENETYPE               129
#define IDR_MOVEBAR                 130

/* The view's name and description for screen readers. */
#define IDS_PICTURE                 140
/* The movement toolbar's prompt in the bars' menu and its title. */
#define IDS_MOVEBAR                 141

/* Movement commands. 32773 is free on purpose: the six keep the numbers the
   toolbar and string resources were made with, and no command, string or help
   topic may take 32773 (the tests hold it free). */
#define ID_MOVE_LEFT                32771
#define ID_MOVE_UP                  32772
#define ID_MOVE_RIGHT               32774
#define ID_MOVE_DOWN                32775
#define ID_MOVE_FORWARD             32776
#define ID_MOVE_BACK                32777

/* clang-format on */

#endif
