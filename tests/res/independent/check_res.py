#!/usr/bin/env python3
"""Reads a compiled 32-bit .res file with its own parser (nothing shared with
the program's reader) and compares every resource with the intended contents.

Usage: check_res.py ORLIX.res [EXECUTABLE ...]
Each executable named must hold the .res bytes unchanged. Exit status 0 when
everything matches; otherwise each difference is printed as
"resource: field: expected X, found Y".
"""
import struct
import sys

RT_ICON, RT_BITMAP, RT_MENU, RT_DIALOG, RT_STRING = 3, 2, 4, 5, 6
RT_ACCELERATOR, RT_GROUP_ICON, RT_VERSION, RT_TOOLBAR = 9, 14, 16, 241
EN_US, EN_GB = 1033, 2057

problems = []


def fail(where, what, expected, found):
    problems.append(f"{where}: {what}: expected {expected!r}, found {found!r}")


def check(where, what, expected, found):
    if expected != found:
        fail(where, what, expected, found)
    return expected == found


class Reader:
    """Bounds-checked little-endian cursor over one resource's bytes."""

    def __init__(self, data, where, pos=0):
        self.data, self.where, self.pos = data, where, pos

    def take(self, fmt):
        size = struct.calcsize(fmt)
        if self.pos + size > len(self.data):
            raise ValueError(f"{self.where}: truncated at offset {self.pos}")
        values = struct.unpack_from("<" + fmt, self.data, self.pos)
        self.pos += size
        return values if len(values) > 1 else values[0]

    def text(self):
        """A zero-terminated UTF-16 string."""
        chars = []
        while True:
            unit = self.take("H")
            if unit == 0:
                return struct.pack(f"<{len(chars)}H", *chars).decode("utf-16-le")
            chars.append(unit)

    def name_or_ordinal(self):
        first = struct.unpack_from("<H", self.data, self.pos)[0] if self.pos + 2 <= len(self.data) else None
        if first == 0xFFFF:
            self.take("H")
            return self.take("H")
        return self.text()

    def align(self, base=0):
        self.pos += (-(self.pos - base)) % 4

    def at_end(self):
        return self.pos >= len(self.data)


def read_res(blob):
    """Entries of a .res file as {(type, name): (language, memflags, data)}."""
    entries = {}
    pos = 0
    first = True
    while pos < len(blob):
        r = Reader(blob, ".res file", pos)
        data_size, header_size = r.take("II")
        rtype = r.name_or_ordinal()
        rname = r.name_or_ordinal()
        r.align(pos)
        _data_version, memflags, lang, _version, _characteristics = r.take("IHHII")
        if r.pos - pos != header_size:
            fail(".res file", f"header size of entry at {pos}", r.pos - pos, header_size)
        start = pos + header_size
        data = blob[start:start + data_size]
        if len(data) != data_size:
            raise ValueError(f".res file: entry at {pos} runs past the end")
        if first:
            check(".res file", "leading empty entry (size, type, name)", (0, 0, 0), (data_size, rtype, rname))
            first = False
        else:
            key = (rtype, rname)
            if key in entries:
                fail(".res file", f"single language for type {rtype} name {rname}", "one entry", "two or more")
            entries[key] = (lang, memflags, data)
        pos = start + data_size
        pos += (-pos) % 4
    return entries


# ---- expected contents --------------------------------------------------

MENU = [
    ("&File", [("&New\tCtrl+N", 57600, False), ("&Open...\tCtrl+O", 57601, False),
               ("&Save\tCtrl+S", 57603, False), ("Save &As...", 57604, False), None,
               ("&Print...\tCtrl+P", 57607, False), ("Print Pre&view", 57609, False),
               ("P&rint Setup...", 57606, False), None, ("Recent File", 57616, True), None,
               ("E&xit", 57665, False)]),
    ("&Edit", [("&Undo\tCtrl+Z", 57643, False), None, ("Cu&t\tCtrl+X", 57635, False),
               ("&Copy\tCtrl+C", 57634, False), ("&Paste\tCtrl+V", 57637, False)]),
    ("&View", [("&Toolbar", 59392, False), ("&Status Bar", 59393, False)]),
    ("&Help", [("&Help Topics", 57667, False), None, ("&About Orlix...", 57664, False)]),
]

ACCELERATORS = [
    (0x09, 0x4E, 57600), (0x09, 0x4F, 57601), (0x09, 0x53, 57603), (0x09, 0x50, 57607),
    (0x09, 0x5A, 57643), (0x09, 0x58, 57635), (0x09, 0x43, 57634), (0x09, 0x56, 57637),
    (0x11, 0x08, 57643), (0x05, 0x2E, 57635), (0x09, 0x2D, 57634), (0x05, 0x2D, 57637),
    (0x01, 0x75, 57680), (0x05, 0x75, 57681), (0x05, 0x70, 57669), (0x81, 0x70, 57670),
]

TOOLBARS = {
    128: [57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 0, 57664, 57669],
    130: [32775, 32772, 32771, 32774, 32776, 32777],
}

STRINGS = {
    128: "Orlix\n\nMyOrli\n\n\nMyOrlix.Document\nMyOrli Document",
    140: "Picture\nEye at %1, %2, %3; scale %4",
    141: "Show or hide the movement toolbar\nMovement Toolbar",
    32771: "Move selected item to the Left\nMove selected item to the Left",
    32772: "Move selected item Up\nMove selected item Up",
    32774: "Move selected item to the Right\nMove selected item to the Right",
    32775: "Move selected item Down\nMove selected item Down",
    32776: "Move selected item to the Forward\nMove selected item to the Forward",
    32777: "Move selected item to the Back\nMove selected item to the Back",
    57344: "Orlix",
    57345: "For Help, press F1",
    57346: "Select an object on which to get Help",
    61936: "\"%1\" holds data that an Orlix document does not keep. Saving replaces it with an empty document.\n"
           "Replace it?",
    61937: "Printing is not available: the print module of Orlix is missing. Installing Orlix again brings it back.",
    61938: "The document cannot be saved to \"%1\".\n%2\nSave it under another name?",
    61939: "The document cannot be saved to \"%1\".\n%2\nChoose another name for it.",
    59136: "EXT", 59137: "CAP", 59138: "NUM", 59139: "SCRL", 59140: "OVR", 59141: "REC",
    57600: "Create a new document\nNew",
    57601: "Open an existing document\nOpen",
    57602: "Close the active document\nClose",
    57603: "Save the active document\nSave",
    57604: "Save the active document with a new name\nSave As",
    57605: "Change the printing options\nPage Setup",
    57606: "Change the printer and printing options\nPrint Setup",
    57607: "Print the active document\nPrint",
    57609: "Display full pages\nPrint Preview",
    57632: "Erase the selection\nErase",
    57633: "Erase everything\nErase All",
    57634: "Copy the selection and put it on the Clipboard\nCopy",
    57635: "Cut the selection and put it on the Clipboard\nCut",
    57636: "Find the specified text\nFind",
    57637: "Insert Clipboard contents\nPaste",
    57640: "Repeat the last action\nRepeat",
    57641: "Replace specific text with different text\nReplace",
    57642: "Select the entire document\nSelect All",
    57643: "Undo the last action\nUndo",
    57644: "Redo the previously undone action\nRedo",
    57653: "Split the active window into panes\nSplit",
    57664: "Display program information, version number and copyright\nAbout",
    57665: "Quit the application; prompts to save documents\nExit",
    57666: "Opens Help\nHelp Topics",
    57667: "List Help topics\nHelp Topics",
    57668: "Display instructions about how to use help\nHelp",
    57669: "Display help for clicked on buttons, menus and windows\nHelp",
    57670: "Display help for current task or command\nHelp",
    57680: "Switch to the next window pane\nNext Pane",
    57681: "Switch back to the previous window pane\nPrevious Pane",
    59392: "Show or hide the toolbar\nToggle ToolBar",
    59393: "Show or hide the status bar\nToggle StatusBar",
    61445: "Close print preview mode\nCancel Preview",
    61184: "Change the window size",
    61185: "Change the window position",
    61186: "Reduce the window to an icon",
    61187: "Enlarge the window to full size",
    61188: "Switch to the next document window",
    61189: "Switch to the previous document window",
    61190: "Close the active window and prompts to save the documents",
    61202: "Restore the window to normal size",
    61203: "Activate Task List",
}
STRINGS.update({n: "Open this document" for n in range(57616, 57632)})
MOVE_PROMPTS = {32771, 32772, 32774, 32775, 32776, 32777}

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
DARK_GREY, LIGHT_GREY = (128, 128, 128), (192, 192, 192)
STANDARD_COLOURS = {BLACK, WHITE, DARK_GREY, LIGHT_GREY} | {
    (r * k, g * k, b * k) for k in (128, 255)
    for (r, g, b) in [(1, 0, 0), (0, 1, 0), (0, 0, 1), (1, 1, 0), (0, 1, 1), (1, 0, 1)]}

DIALOG_CONTROLS = [
    # class ordinal, id, text (None: any text), x, y, cx, cy, style
    (0x0082, 0xFFFF, 128, 11, 17, 20, 20, 0x50000003),
    (0x0082, 0xFFFF, "Orlix Version 1.0", 40, 10, 119, 8, 0x50020080),
    (0x0082, 0xFFFF, None, 40, 25, 119, 8, 0x50020000),
    (0x0080, 1, "OK", 178, 7, 50, 14, 0x50030001),
]

VERSION_STRINGS = [
    ("CompanyName", ""), ("FileDescription", "Orlix MFC Application"),
    ("FileVersion", "1, 0, 0, 1"), ("InternalName", "Orlix"), ("LegalCopyright", None),
    ("LegalTrademarks", ""), ("OriginalFilename", "Orlix.EXE"),
    ("ProductName", "Orlix Application"), ("ProductVersion", "1, 0, 0, 1"),
]


# ---- checks per kind ----------------------------------------------------

def check_menu(data):
    where = "menu 128"
    r = Reader(data, where)
    check(where, "header (version, size)", (0, 0), r.take("HH"))

    def items(level):
        out = []
        while True:
            flags = r.take("H")
            if flags & 0x10:  # MF_POPUP
                text = r.text()
                out.append(("popup", flags & ~0x80, text, items(level + 1)))
            else:
                command = r.take("H")
                out.append(("item", flags & ~0x80, r.text(), command))
            if flags & 0x80:  # MF_END
                return out

    found = items(0)
    check(where, "end of data after the last popup", len(data), r.pos)
    check(where, "popup count", len(MENU), len(found))
    for p, ((title, expected_items), got) in enumerate(zip(MENU, found)):
        kind, flags, text, children = got
        pw = f"{where} popup {p + 1}"
        check(pw, "kind", "popup", kind)
        check(pw, "text", title, text)
        check(pw, "flags besides MF_POPUP/MF_END", 0x10, flags)
        if kind != "popup":
            continue
        check(pw, "item count", len(expected_items), len(children))
        for i, (exp, item) in enumerate(zip(expected_items, children)):
            iw = f"{pw} item {i + 1}"
            ikind, iflags, itext, icmd = item
            check(iw, "kind", "item", ikind)
            if exp is None:
                if ikind == "item" and not (iflags in (0, 0x800) and icmd == 0 and itext == ""):
                    fail(iw, "separator (flags, command, text)", (0, 0, ""), (iflags, icmd, itext))
                continue
            etext, ecmd, grey = exp
            check(iw, "text", etext, itext)
            check(iw, "command", ecmd, icmd)
            check(iw, "flags (MF_GRAYED only where greyed)", 0x01 if grey else 0, iflags)


def check_accelerators(data):
    where = "accelerator table 128"
    check(where, "size", 8 * len(ACCELERATORS), len(data))
    r = Reader(data, where)
    for i, (flags, key, command) in enumerate(ACCELERATORS):
        if r.at_end():
            break
        check(f"{where} entry {i + 1}", "(flags, key, command, pad)", (flags, key, command, 0), r.take("HHHH"))


def check_toolbar(number, data):
    where = f"toolbar record {number}"
    items = TOOLBARS[number]
    check(where, "size", 2 * (4 + len(items)), len(data))
    r = Reader(data, where)
    check(where, "(version, width, height, count)", (1, 16, 15, len(items)), r.take("HHHH"))
    found = [r.take("H") for _ in range(min(len(items), (len(data) - 8) // 2))]
    check(where, "items", items, found)


def read_dib_header(r, where):
    fields = r.take("IiiHHIIiiII")
    names = ["biSize", "biWidth", "biHeight", "biPlanes", "biBitCount", "biCompression",
             "biSizeImage", "biXPelsPerMeter", "biYPelsPerMeter", "biClrUsed", "biClrImportant"]
    return dict(zip(names, fields))


def read_palette(r):
    return [tuple(reversed(r.take("BBBB")[:3])) for _ in range(16)]


def pixels_4bpp(data, offset, width, height):
    """Rows top first; the stored rows are bottom first, each padded to 4 bytes."""
    stride = ((width * 4 + 31) // 32) * 4
    rows = []
    for y in range(height):
        base = offset + (height - 1 - y) * stride
        row = []
        for x in range(width):
            byte = data[base + x // 2]
            row.append(byte >> 4 if x % 2 == 0 else byte & 0x0F)
        rows.append(row)
    return rows, offset + stride * height


def check_bitmap(number, data, images):
    where = f"bitmap {number}"
    width = 16 * images
    r = Reader(data, where)
    h = read_dib_header(r, where)
    for field, expected in [("biSize", 40), ("biWidth", width), ("biHeight", 15), ("biPlanes", 1),
                            ("biBitCount", 4), ("biCompression", 0), ("biClrUsed", 0)]:
        check(where, field, expected, h[field])
    palette = read_palette(r)
    check(where, "colour table is the standard 16 colours", sorted(STANDARD_COLOURS), sorted(palette))
    dark, light = (7, 8) if number == 128 else (8, 7)
    check(where, f"colour entry {dark}", DARK_GREY, palette[dark])
    check(where, f"colour entry {light}", LIGHT_GREY, palette[light])
    rows, end = pixels_4bpp(data, r.pos, width, 15)
    check(where, "data size", end, len(data))
    for k in range(images):
        iw = f"{where} image {k + 1}"
        colours = [palette[rows[y][16 * k + x]] for y in range(15) for x in range(16)]
        border = [palette[rows[y][16 * k + x]] for y in range(15) for x in range(16)
                  if x in (0, 15) or y in (0, 14)]
        check(iw, "most common border colour (background)", LIGHT_GREY, max(border, key=border.count))
        if all(c == LIGHT_GREY for c in colours):
            fail(iw, "picture", "something drawn", "background only")
        if number == 130:
            other = sorted(set(colours) - {BLACK, LIGHT_GREY})
            check(iw, "colours besides black and light grey", [], other)


def check_icon_group(number, data, entries, image_ids):
    where = f"icon group {number}"
    r = Reader(data, where)
    check(where, "(reserved, type, count)", (0, 1, 2), r.take("HHH"))
    check(where, "size", 6 + 14 * 2, len(data))
    for k, (size, image_id) in enumerate(zip((32, 16), image_ids)):
        ew = f"{where} entry {k + 1}"
        if r.pos + 14 > len(data):
            return
        w, h, colours, reserved, planes, bits, nbytes, nid = r.take("BBBBHHIH")
        check(ew, "(width, height, colours, reserved, planes, bits)",
              (size, size, 16, 0, 1, 4), (w, h, colours, reserved, planes, bits))
        check(ew, "image number", image_id, nid)
        image = entries.get((RT_ICON, nid))
        if image is None:
            fail(ew, "icon image present", nid, None)
            continue
        check(ew, "image language", EN_US, image[0])
        check(ew, "bytes in resource", len(image[2]), nbytes)
        check_icon_image(f"icon image {nid}", image[2], size, number)


def check_icon_image(where, data, size, group):
    r = Reader(data, where)
    h = read_dib_header(r, where)
    for field, expected in [("biSize", 40), ("biWidth", size), ("biHeight", 2 * size), ("biPlanes", 1),
                            ("biBitCount", 4), ("biCompression", 0)]:
        check(where, field, expected, h[field])
    if h["biClrUsed"] not in (0, 16):
        fail(where, "biClrUsed", "0 or 16", h["biClrUsed"])
    palette = read_palette(r)
    rows, pos = pixels_4bpp(data, r.pos, size, size)
    mask_stride = ((size + 31) // 32) * 4
    check(where, "data size (colour bits then 1-bit mask)", pos + mask_stride * size, len(data))
    mask = [[(data[pos + (size - 1 - y) * mask_stride + x // 8] >> (7 - x % 8)) & 1 for x in range(size)]
            for y in range(size)]
    opaque = [palette[rows[y][x]] for y in range(size) for x in range(size) if not mask[y][x]]
    if not opaque:
        fail(where, "picture", "opaque pixels", "none")
    if group == 128:
        allowed = {(0, 0, 128), (0, 0, 255), (0, 255, 255), BLACK, WHITE}
        check(where, "colours of the picture (dark blue, blue, cyan, black, white)",
              [], sorted(set(opaque) - allowed))
    else:
        if not any(any(row) for row in mask):
            fail(where, "transparency outside the sheet", "some masked pixels", "none")
        for colour, name in [(WHITE, "white sheet"), (BLACK, "black outline")]:
            if colour not in opaque:
                fail(where, name, "present", "absent")
        if not ({(255, 0, 0), (128, 0, 0)} & set(opaque)):
            fail(where, "red lettering", "present", "absent")
        if not ({DARK_GREY, LIGHT_GREY} & set(opaque)):
            fail(where, "grey rule lines", "present", "absent")


def check_dialog(data):
    where = "dialog 100"
    r = Reader(data, where)
    style, exstyle, count, x, y, cx, cy = r.take("IIHhhhh")
    check(where, "style", hex(0x80C800C0), hex(style))
    check(where, "extended style", 0, exstyle)
    check(where, "control count", len(DIALOG_CONTROLS), count)
    check(where, "position and size", (0, 0, 235, 55), (x, y, cx, cy))
    check(where, "menu", 0, r.name_or_ordinal() or 0)
    check(where, "class", 0, r.name_or_ordinal() or 0)
    check(where, "caption", "About Orlix", r.text())
    if style & 0x40:  # DS_SETFONT
        check(where, "font", (8, "MS Sans Serif"), (r.take("H"), r.text()))
    for i, (cls, cid, text, ex, ey, ecx, ecy, estyle) in enumerate(DIALOG_CONTROLS[:count]):
        cw = f"{where} control {i + 1}"
        r.align()
        cstyle, cexstyle, px, py, pcx, pcy, pid = r.take("IIhhhhH")
        check(cw, "style", hex(estyle), hex(cstyle))
        check(cw, "extended style", 0, cexstyle)
        check(cw, "position and size", (ex, ey, ecx, ecy), (px, py, pcx, pcy))
        check(cw, "id", cid, pid)
        check(cw, "class (ordinal)", cls, r.name_or_ordinal())
        ctext = r.name_or_ordinal()
        if text is None:
            if not isinstance(ctext, str) or not ctext:
                fail(cw, "text", "some text", ctext)
        else:
            check(cw, "text" if isinstance(text, str) else "icon ordinal", text, ctext)
        check(cw, "creation data size", 0, r.take("H"))
    check(where, "end of data after the last control", len(data), r.pos)


def check_strings(entries):
    found = {}
    for (rtype, block), (lang, _flags, data) in entries.items():
        if rtype != RT_STRING:
            continue
        r = Reader(data, f"string block {block}")
        for k in range(16):
            length = r.take("H")
            units = [r.take("H") for _ in range(length)]
            if length:
                number = (block - 1) * 16 + k
                found[number] = (bytes(struct.pack(f"<{length}H", *units)).decode("utf-16-le"), lang)
        if not r.at_end():
            fail(f"string block {block}", "end of data after 16 strings", len(data), r.pos)
    check("string table", "count", len(STRINGS), len(found))
    check("string table", "numbers missing", [], sorted(set(STRINGS) - set(found)))
    check("string table", "numbers not expected", [], sorted(set(found) - set(STRINGS)))
    for number in (32773, 57608, 57671):
        if number in found:
            fail("string table", f"string {number}", "absent", found[number][0])
    for number, text in sorted(STRINGS.items()):
        if number in found:
            got, lang = found[number]
            check(f"string {number}", "text", text, got)
            check(f"string {number}", "language", EN_GB if number in MOVE_PROMPTS else EN_US, lang)


def check_version(data):
    where = "version record 1"

    def node(pos, end):
        """(key, wValueLength, wType, value start, node end) of the block at pos."""
        r = Reader(data, where, pos)
        length, value_length, vtype = r.take("HHH")
        key = r.text()
        key_end = r.pos
        r.align()
        if pos + length > end:
            raise ValueError(f"{where}: block {key!r} runs past its parent")
        return key, value_length, vtype, r.pos, pos + length, key_end

    def children(start, end):
        out = []
        pos = start + (-start) % 4
        while pos < end:
            n = node(pos, end)
            out.append(n)
            pos = n[4] + (-n[4]) % 4
        return out

    key, vlen, vtype, vpos, end, _ = node(0, len(data))
    check(where, "root (key, value length, type)", ("VS_VERSION_INFO", 52, 0), (key, vlen, vtype))
    check(where, "root length", len(data), end)
    fixed = struct.unpack_from("<13I", data, vpos)
    check(where, "signature", hex(0xFEEF04BD), hex(fixed[0]))
    check(where, "structure version", hex(0x00010000), hex(fixed[1]))
    names = ["file version", "product version", "file flags mask", "file flags", "operating system",
             "file type", "file subtype", "file date"]
    values = [(fixed[2], fixed[3]), (fixed[4], fixed[5]), fixed[6], fixed[7], fixed[8], fixed[9],
              fixed[10], (fixed[11], fixed[12])]
    expected = [(0x00010000, 1), (0x00010000, 1), 0x3F, 0, 4, 1, 0, (0, 0)]
    for name, e, v in zip(names, expected, values):
        check(where, name, e, v)
    top = children(vpos + 52, end)
    check(where, "top-level blocks", ["StringFileInfo", "VarFileInfo"], [n[0] for n in top])
    for key, vlen, vtype, cpos, cend, _ in top:
        check(f"{where} {key}", "(value length, type)", (0, 1), (vlen, vtype))
        if key == "StringFileInfo":
            tables = children(cpos, cend)
            check(where, "string tables", ["040904B0"], [t[0] for t in tables])
            for tkey, tvlen, tvtype, tpos, tend, _ in tables[:1]:
                check(f"{where} {tkey}", "(value length, type)", (0, 1), (tvlen, tvtype))
                strings = children(tpos, tend)
                check(where, "key order", [k for k, _ in VERSION_STRINGS], [s[0] for s in strings])
                for (ekey, evalue), (skey, svlen, svtype, spos, send, kend) in zip(VERSION_STRINGS, strings):
                    sw = f"{where} {skey}"
                    check(sw, "type (text)", 1, svtype)
                    text = data[spos:spos + 2 * svlen].decode("utf-16-le")
                    if svlen:
                        check(sw, "block ends after its value", spos + 2 * svlen, send)
                    elif send not in (kend, spos):
                        fail(sw, "block of an empty value ends after its key", (kend, spos), send)
                    if svlen:
                        check(sw, "value ends with its terminating zero", "\0", text[-1:])
                        text = text[:-1]
                    if evalue is not None:
                        check(sw, "value", evalue, text)
                        check(sw, "value length in words", len(evalue) + 1 if evalue else 0, svlen)
                    elif text:
                        check(sw, "value length in words", len(text) + 1, svlen)
        elif key == "VarFileInfo":
            vars_ = children(cpos, cend)
            check(where, "VarFileInfo children", ["Translation"], [v[0] for v in vars_])
            for vkey, vvlen, vvtype, vvpos, vend, _ in vars_[:1]:
                check(f"{where} Translation", "(value length in bytes, type)", (4, 0), (vvlen, vvtype))
                check(f"{where} Translation", "block ends after its value", vvpos + 4, vend)
                check(f"{where} Translation", "(language, code page)", (0x0409, 0x04B0),
                      struct.unpack_from("<HH", data, vvpos))


# ---- driver -------------------------------------------------------------

EXPECTED_RESOURCES = {
    (RT_VERSION, 1): EN_US, (RT_DIALOG, 100): EN_US, (RT_MENU, 128): EN_US,
    (RT_ACCELERATOR, 128): EN_US, (RT_TOOLBAR, 128): EN_US, (RT_TOOLBAR, 130): EN_GB,
    (RT_BITMAP, 128): EN_US, (RT_BITMAP, 130): EN_GB, (RT_GROUP_ICON, 128): EN_US,
    (RT_GROUP_ICON, 129): EN_US, (RT_ICON, 1): EN_US, (RT_ICON, 2): EN_US,
    (RT_ICON, 3): EN_US, (RT_ICON, 4): EN_US,
}


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    blob = open(argv[1], "rb").read()
    try:
        entries = read_res(blob)
    except (ValueError, struct.error) as error:
        print(f"unreadable: {error}")
        return 1
    for key, lang in sorted(EXPECTED_RESOURCES.items()):
        if key not in entries:
            fail(f"type {key[0]} number {key[1]}", "present", True, False)
        else:
            check(f"type {key[0]} number {key[1]}", "language", lang, entries[key][0])
    extra = sorted(k for k in entries if k not in EXPECTED_RESOURCES and k[0] != RT_STRING)
    check(".res file", "resources not expected", [], extra)

    steps = [
        (lambda: check_menu(entries[(RT_MENU, 128)][2])),
        (lambda: check_accelerators(entries[(RT_ACCELERATOR, 128)][2])),
        (lambda: check_toolbar(128, entries[(RT_TOOLBAR, 128)][2])),
        (lambda: check_toolbar(130, entries[(RT_TOOLBAR, 130)][2])),
        (lambda: check_bitmap(128, entries[(RT_BITMAP, 128)][2], 9)),
        (lambda: check_bitmap(130, entries[(RT_BITMAP, 130)][2], 6)),
        (lambda: check_icon_group(128, entries[(RT_GROUP_ICON, 128)][2], entries, (1, 2))),
        (lambda: check_icon_group(129, entries[(RT_GROUP_ICON, 129)][2], entries, (3, 4))),
        (lambda: check_dialog(entries[(RT_DIALOG, 100)][2])),
        (lambda: check_strings(entries)),
        (lambda: check_version(entries[(RT_VERSION, 1)][2])),
    ]
    for step in steps:
        try:
            step()
        except (KeyError, ValueError, struct.error) as error:
            problems.append(f"unreadable: {error}")

    for path in argv[2:]:
        if blob not in open(path, "rb").read():
            fail(path, "embedded resource bytes", f"the {len(blob)} bytes of {argv[1]}", "not found")

    for p in problems:
        print(p)
    print(f"{len(entries)} resources read; {len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
