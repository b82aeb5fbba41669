/*
 * Resolves a shortcut file to the file-system path it points at by loading it into the shell's
 * link object through COM; every failure on the way gives an empty string.
 */
#include "platform/win32/Win32ShellLinks.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/win32/ComScope.h"
#include "platform/win32/WideText.h"

namespace platform::win32 {

std::string Win32ShellLinks::Target(const std::string& linkPath) {
  if (!UsableName(linkPath)) return {};
  const std::wstring path = Wide(linkPath);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A missing file or a folder is no link, and both are turned away before COM starts.
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};

  ComScope com;
  if (!com.Ready()) return {};
  ComRef<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.Out()))) {
    return {};
  }
  ComRef<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.Out())) ||
      FAILED(file->Load(path.c_str(), STGM_READ))) {
    return {};
  }
  wchar_t target[MAX_PATH] = {};
  WIN32_FIND_DATAW found{};
  // Anything but S_OK, such as S_FALSE for a link without a path, counts as no target.
  if (link->GetPath(target, MAX_PATH, &found, SLGP_UNCPRIORITY) != S_OK) return {};
  target[MAX_PATH - 1] = L'\0';
  return Narrow(target);
}

}  // namespace platform::win32
