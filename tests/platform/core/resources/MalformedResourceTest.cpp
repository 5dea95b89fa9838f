/*
 * Feeds damaged resource data to the parsers and checks that they refuse it with an error text. A
 * table of decoders, one per kind, gives them a common signature, so the same loops can cut and
 * corrupt real resources taken from the loaded test module. Hand-built byte blocks then check
 * particular messages, and the compiled resource file itself is cut and altered to test the
 * loader. The last tests compare the two ways of reading a string block and check its conversion
 * to UTF-8.
 */
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "platform/core/StandardIds.h"
#include "platform/core/resources/ResourceParsers.h"
#include "res/resource.h"
#include "tests/res/ResourceTestSupport.h"

namespace {

using Bytes = std::vector<BYTE>;

// Runs the decoder for one kind of resource, discarding the value.
using Decoder = std::function<BOOL(const BYTE*, std::size_t, CString*)>;

// One decoder with the real resource that serves as its starting material. The pszName text is
// used only in failure messages. For strings, nName is a block number, not a string ID: a block
// holds 16 strings and numbering starts at 1, so IDs 0 to 15 are in block 1 and 16 to 31 in block
// 2.
struct Kind {
  const char* pszName;
  WORD nType;
  WORD nName;
  Decoder decode;
};

// The order matters: tests below pick decoders by position (0 to 3, 6, 7, and 8 for the string
// block), so a new kind belongs at the end.
std::vector<Kind> Kinds() {
  return {
      {"menu", RT_MENU, IDR_MAINFRAME,
       [](const BYTE* p, std::size_t n, CString* e) {
         CMenuTemplate v;
         return AfxParseMenuTemplate(p, n, v, e);
       }},
      {"accelerators", RT_ACCELERATOR, IDR_MAINFRAME,
       [](const BYTE* p, std::size_t n, CString* e) {
         CAcceleratorTable v;
         return AfxParseAcceleratorTable(p, n, v, e);
       }},
      {"toolbar", RT_TOOLBAR, IDR_MAINFRAME,
       [](const BYTE* p, std::size_t n, CString* e) {
         CToolBarTemplate v;
         return AfxParseToolBarTemplate(p, n, v, e);
       }},
      {"bitmap", RT_BITMAP, IDR_MOVEBAR,
       [](const BYTE* p, std::size_t n, CString* e) {
         CBitmapImage v;
         return AfxParseBitmap(p, n, v, e);
       }},
      {"icon image", RT_ICON, 2,
       [](const BYTE* p, std::size_t n, CString* e) {
         CIconImage v;
         return AfxParseIconImage(p, n, v, e);
       }},
      {"icon group", RT_GROUP_ICON, IDR_SCENETYPE,
       [](const BYTE* p, std::size_t n, CString* e) {
         std::vector<CIconGroupEntry> v;
         return AfxParseIconGroupDirectory(p, n, v, e);
       }},
      {"dialog", RT_DIALOG, IDD_ABOUTBOX,
       [](const BYTE* p, std::size_t n, CString* e) {
         CDialogTemplate v;
         return AfxParseDialogTemplate(p, n, v, e);
       }},
      {"version", RT_VERSION, 1,
       [](const BYTE* p, std::size_t n, CString* e) {
         CVersionInfo v;
         return AfxParseVersionInfo(p, n, v, e);
       }},
      {"string block", RT_STRING, AFX_IDS_APP_TITLE / 16 + 1,
       [](const BYTE* p, std::size_t n, CString* e) {
         std::vector<CString> v;
         return AfxParseStringBlock(p, n, v, e);
       }},
  };
}

// The data without the trailing padding that the compiler adds after it.
Bytes StoredData(const Kind& kind) {
  // EXPECT is used because ASSERT needs a function returning void. A missing resource therefore
  // fails the test but still yields an empty block to the caller.
  const CResourceEntry* pEntry = LoadedResources().Find(kind.nType, kind.nName);
  EXPECT_NE(pEntry, nullptr) << kind.pszName;
  return pEntry ? pEntry->m_data : Bytes();
}

TEST(MalformedResources, EveryTruncationOfEachKindFailsWithAMessage) {
  for (const Kind& kind : Kinds()) {
    // For a block of 100 bytes the longest cut tried is 96. Writing the bound as n + 4 <= size,
    // not n <= size - 4, keeps the unsigned arithmetic from wrapping on a block shorter than four
    // bytes.
    const Bytes data = StoredData(kind);
    CString strError;
    // The uncut data must decode first, or the failures of its prefixes would prove nothing.
    ASSERT_TRUE(kind.decode(data.data(), data.size(), &strError)) << kind.pszName << ": " << strError.GetString();
    // A raw block is stored with up to three bytes of padding; shorter than
    // that the decoder must notice.
    for (std::size_t n = 0; n + 4 <= data.size(); ++n) {
      // Each prefix is copied so that a read past it is caught by the sanitizer.
      const Bytes prefix(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
      // Without this, the message left by the previous cut would satisfy the check for this one.
      strError.Empty();
      EXPECT_FALSE(kind.decode(prefix.data(), prefix.size(), &strError)) << kind.pszName << " cut to " << n;
      EXPECT_FALSE(strError.IsEmpty()) << kind.pszName << " cut to " << n;
    }
  }
}

TEST(MalformedResources, RandomlyCorruptedDataNeverReadsOutsideIt) {
  // The fixed seed repeats the same damage on every run. All kinds draw from this one generator,
  // so adding or reordering kinds changes the damage done to those that follow.
  std::mt19937 random(20261222);
  for (const Kind& kind : Kinds()) {
    const Bytes data = StoredData(kind);
    for (int nRound = 0; nRound < 3000; ++nRound) {
      Bytes mutated = data;
      const int nChanges = 1 + static_cast<int>(random() % 4);
      // A cut at position 0 empties the block, and the remainder by its size would then divide by
      // zero.
      for (int i = 0; i < nChanges && !mutated.empty(); ++i) {
        const std::size_t at = random() % mutated.size();
        // Each change is a random byte, a byte of 0xFF, which drives lengths and counts up, or a
        // cut at the chosen position.
        switch (random() % 3) {
          case 0: mutated[at] = static_cast<BYTE>(random()); break;
          case 1: mutated[at] = 0xFF; break;
          default: mutated.resize(at); break;
        }
      }
      CString strError;
      // Damage can leave data that is still valid, such as a changed letter in a text, so success
      // is accepted and only a failure must explain itself.
      if (!kind.decode(mutated.data(), mutated.size(), &strError)) {
        EXPECT_FALSE(strError.IsEmpty()) << kind.pszName;
      }
    }
  }
}

// Writes each value as a 16-bit little-endian word, so 0x8000 becomes the bytes 00 80 and 'a'
// becomes 61 00, a UTF-16 character. Bits above the sixteenth are lost.
Bytes Words(std::initializer_list<unsigned> words) {
  Bytes b;
  for (unsigned w : words) {
    b.push_back(static_cast<BYTE>(w & 0xFF));
    b.push_back(static_cast<BYTE>(w >> 8));
  }
  return b;
}

// A 4-bit bitmap header followed by nColours table entries and one row of data.
Bytes FourBitBitmap(LONG nWidth, LONG nHeight, DWORD dwCompression, DWORD dwClrUsed, std::size_t nColours) {
  Bytes b;
  auto put32 = [&](DWORD v) {
    for (int s = 0; s < 32; s += 8) b.push_back(static_cast<BYTE>(v >> s));
  };
  // The header is 40 bytes long, and a bitmap resource starts with it directly, without the file
  // header of a .bmp file.
  put32(40);
  put32(static_cast<DWORD>(nWidth));
  put32(static_cast<DWORD>(nHeight));
  // One plane and 4 bits per pixel, each a little-endian word.
  b.insert(b.end(), {1, 0, 4, 0});
  put32(dwCompression);
  // The last five header fields; the one at index 3 is the number of colours used, where 0 stands
  // for the full 16 of a 4-bit bitmap.
  for (int i = 0; i < 5; ++i) put32(i == 3 ? dwClrUsed : 0);
  b.insert(b.end(), nColours * 4, 0x40);
  // Each byte holds two pixels, so four pixels need two bytes, and rows are padded to a multiple
  // of four.
  b.insert(b.end(), 4, 0x77);  // one row of four pixels of colour 7
  return b;
}

TEST(MalformedResources, CraftedDataGivesAClearMessage) {
  struct Case {
    const char* pszName;
    Bytes data;
    Decoder decode;
    const char* pszMessagePart;
  };
  const Decoder menu = Kinds()[0].decode;
  const Decoder accel = Kinds()[1].decode;
  const Decoder toolbar = Kinds()[2].decode;
  const Decoder bitmap = Kinds()[3].decode;
  const Decoder dialog = Kinds()[6].decode;
  const Decoder version = Kinds()[7].decode;
  // After the two header words, each popup is its flags and the text "x". A popup has no ID word,
  // so the next one is read as its child, 40 levels down. The depth limit has to stop the parser
  // before the data run out, or the message would differ.
  Bytes deepMenu = Words({0, 0});
  for (int i = 0; i < 40; ++i) {
    Bytes popup = Words({MF_POPUP | MF_END, 'x', 0});
    deepMenu.insert(deepMenu.end(), popup.begin(), popup.end());
  }
  // A dialog header whose style lacks the font flag, so no font fields follow. The fifth word,
  // 0xFFFF, claims 65535 controls, and the data end after the empty menu, class and title.
  Bytes manyControls = Words({0x0080, 0x8000, 0, 0, 0xFFFF, 0, 0, 10, 10, 0, 0, 0});
  // Each block breaks one rule. The toolbar claims 500 items and holds two; the tall bitmap needs
  // 1000 rows of 4 bytes and has one; the version nodes claim 400 bytes out of 10, and 4 bytes
  // where the three header words alone take 6.
  const Case cases[] = {
      {"deeply nested popups", deepMenu, menu, "nested too deeply"},
      {"extended menu", Words({1, 4, 0, 0}), menu, "not a classic menu"},
      {"menu without last item", Words({0, 0, 0, 5, 'a', 0}), menu, "without an item marked as its last"},
      {"item text without end", Words({0, 0, MF_END, 5, 'a', 'b'}), menu, "no terminating zero"},
      {"accelerators without end mark", Words({1, 'N', 5, 0, 1, 'O', 6, 0}), accel, "without an entry marked"},
      {"toolbar count past data", Words({1, 16, 15, 500, 1, 2}), toolbar, "item runs past the end"},
      {"toolbar of unknown version", Words({2, 16, 15, 0}), toolbar, "not a known toolbar version"},
      {"more colours than 4 bits address", FourBitBitmap(4, 1, 0, 17, 17), bitmap, "more than 16"},
      {"pixel beyond the colour table", FourBitBitmap(4, 1, 0, 2, 2), bitmap, "uses colour 7 of a 2-entry"},
      {"run-length compressed", FourBitBitmap(4, 1, 2, 0, 16), bitmap, "compression 2 is not supported"},
      {"absurd width", FourBitBitmap(100000, 1, 0, 0, 16), bitmap, "out of range"},
      {"rows past the data", FourBitBitmap(4, 1000, 0, 0, 16), bitmap, "pixel rows run past the end"},
      {"control count past data", manyControls, dialog, "65535 controls cannot fit"},
      {"extended dialog", Words({1, 0xFFFF, 0, 0}), dialog, "extended dialog templates"},
      {"version node longer than data", Words({400, 0, 0, 'V', 0}), version, "outside its parent"},
      {"version node shorter than its header", Words({4, 0, 0, 0}), version, "outside its parent"},
  };
  for (const Case& c : cases) {
    CString strError;
    EXPECT_FALSE(c.decode(c.data.data(), c.data.size(), &strError)) << c.pszName;
    EXPECT_NE(strError.Find(c.pszMessagePart), -1) << c.pszName << ": " << strError.GetString();
  }
}

TEST(MalformedResources, ResourceFileEntriesMustFitInTheFile) {
  std::ifstream in(ORLIX_COMPILED_RESOURCES_PATH, std::ios::binary);
  const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Also stops the test when the file could not be opened, since it then reads as empty.
  ASSERT_GT(file.size(), 1000u);
  CResourceModule whole;
  CString strError;
  ASSERT_TRUE(whole.AddResFile(file.data(), file.size(), &strError)) << strError.GetString();
  EXPECT_EQ(whole.GetEntries().size(), LoadedResources().GetEntries().size());
  std::size_t nFailures = 0;
  // Steps of 3 reach every remainder of a division by 4, so cuts fall on and between aligned
  // offsets. A cut just after an entry can leave a valid shorter file, which is why success is
  // allowed here.
  for (std::size_t n = 1; n < file.size(); n += 3) {
    const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    CResourceModule module;
    strError.Empty();
    if (!module.AddResFile(prefix.data(), prefix.size(), &strError)) {
      ++nFailures;
      EXPECT_FALSE(strError.IsEmpty());
      EXPECT_TRUE(module.GetEntries().empty()) << "a failed file adds nothing";
    }
  }
  EXPECT_GT(nFailures, 0u);
  // A .res file opens with an empty 32-byte entry, so the first real one starts at offset 32, with
  // its data size there and its header size four bytes later.
  Bytes broken = file;
  broken[32 + 4] = 0xFF;  // the second entry's header size
  broken[32 + 5] = 0xFF;
  CResourceModule module;
  EXPECT_FALSE(module.AddResFile(broken.data(), broken.size(), &strError));
  EXPECT_NE(strError.Find("entry at offset 32"), -1) << strError.GetString();
}

TEST(MalformedResources, OneStringOfABlockReadsAsTheWholeBlockDoes) {
  const Bytes data = StoredData(Kinds()[8]);
  // Sixteen length words alone take 32 bytes, so a larger block is sure to hold some text.
  ASSERT_GT(data.size(), 40u);
  // Every cut, including inside a length word and inside a text.
  for (std::size_t n = 0; n <= data.size(); ++n) {
    const Bytes prefix(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<CString> strings;
    CString strBlockError;
    const BOOL bBlock = AfxParseStringBlock(prefix.data(), prefix.size(), strings, &strBlockError);
    // Reading one string must fail whenever the whole block does, even if that string lies
    // entirely before the cut, and with the same message.
    for (UINT i = 0; i < 16; ++i) {
      CString str;
      CString strError;
      EXPECT_EQ(AfxParseBlockString(prefix.data(), prefix.size(), i, str, &strError), bBlock) << n << " " << i;
      EXPECT_EQ(strError, strBlockError) << n << " " << i;
      if (bBlock) {
        EXPECT_EQ(str, strings[i]) << n << " " << i;
      }
    }
  }
}

TEST(MalformedResources, TextsConvertFromUtf16IncludingSurrogates) {
  Bytes block;
  // The length counts UTF-16 units, so the surrogate pair counts as two: 1 + 2 + 1 = 4.
  const Bytes first = Words({4, 'A', 0xD83D, 0xDE00, 0x00E9});  // A, U+1F600, e acute
  const Bytes second = Words({2, 0xD800, 'b'});                 // an unpaired surrogate
  block.insert(block.end(), first.begin(), first.end());
  block.insert(block.end(), second.begin(), second.end());
  // Fourteen zero length words complete the sixteen strings of a block.
  block.resize(block.size() + 14 * 2, 0);
  std::vector<CString> strings;
  CString strError;
  ASSERT_TRUE(AfxParseStringBlock(block.data(), block.size(), strings, &strError)) << strError.GetString();
  EXPECT_EQ(strings[0], "A\xF0\x9F\x98\x80\xC3\xA9");
  // The lone surrogate becomes U+FFFD and the letter after it survives. The literal is split
  // because "b" would otherwise be read as another hex digit of \xBD.
  EXPECT_EQ(strings[1],
            "\xEF\xBF\xBD"
            "b");
  EXPECT_TRUE(strings[2].IsEmpty());
}

}  // namespace
