/* A program for the end-to-end checks: started by Tessaro, it writes marker.txt beside itself
   with the folder it was started in and its command line, then ends. */
#include <windows.h>

static void WriteUtf8(HANDLE file, const wchar_t* text) {
  char buffer[4096];
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
  DWORD written = 0;
  if (length > 1) WriteFile(file, buffer, (DWORD)(length - 1), &written, NULL);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show) {
  wchar_t path[MAX_PATH];
  wchar_t folder[MAX_PATH];
  DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
  while (length > 0 && path[length - 1] != L'\\') --length;
  lstrcpyW(path + length, L"marker.txt");
  if (!GetCurrentDirectoryW(MAX_PATH, folder)) folder[0] = 0;
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return 1;
  WriteUtf8(file, L"folder=");
  WriteUtf8(file, folder);
  WriteUtf8(file, L"\nargs=");
  WriteUtf8(file, commandLine);
  WriteUtf8(file, L"\n");
  CloseHandle(file);
  return 0;
}
