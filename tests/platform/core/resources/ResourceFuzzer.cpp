// libFuzzer entry: any bytes as a compiled resource file, then every entry
// through the decoder of its kind. Built only with clang (target fuzz_resources).
#include <cstddef>
#include <cstdint>

#include "platform/core/StandardIds.h"
#include "platform/core/resources/ResourceModule.h"

// Results and error texts are ignored: a run fails only by crashing or by a sanitizer report.
// Returning 0 lets libFuzzer carry on, also for input that is no valid resource file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  CResourceModule module;
  if (!module.AddResFile(pData, nSize)) return 0;
  for (const CResourceEntry& e : module.GetEntries()) {
    // The loaders below are called with numeric IDs, so entries with a textual type or name are
    // passed over.
    if (!e.m_type.m_bIsOrdinal || !e.m_name.m_bIsOrdinal) continue;
    const UINT nID = e.m_name.m_nOrdinal;
    CString strError;
    switch (e.m_type.m_nOrdinal) {
      case RT_MENU: {
        CMenuTemplate v;
        module.LoadMenu(nID, v, &strError);
        break;
      }
      case RT_ACCELERATOR: {
        CAcceleratorTable v;
        module.LoadAccelerators(nID, v, &strError);
        break;
      }
      case RT_TOOLBAR: {
        CToolBarTemplate v;
        module.LoadToolBar(nID, v, &strError);
        break;
      }
      case RT_BITMAP: {
        CBitmapImage v;
        module.LoadBitmap(nID, v, &strError);
        break;
      }
      case RT_GROUP_ICON: {
        CIconGroup v;
        module.LoadIconGroup(nID, v, &strError);
        break;
      }
      case RT_DIALOG: {
        CDialogTemplate v;
        module.LoadDialogTemplate(nID, v, &strError);
        break;
      }
      case RT_VERSION: {
        CVersionInfo v;
        module.LoadVersionInfo(nID, v, &strError);
        break;
      }
      case RT_STRING: {
        CString str;
        // Turns the block number back into its 16 string IDs: block 2 gives 16 to 31. For block 0
        // the unsigned subtraction wraps to the topmost 16 IDs, which is well defined.
        for (UINT i = 0; i < 16; ++i) module.LoadString((nID - 1) * 16 + i, str);
        break;
      }
      default: break;
    }
  }
  return 0;
}
