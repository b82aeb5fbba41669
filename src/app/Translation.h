#pragma once
// translation.ini: every text the program shows, with its built-in Russian text. A key that is
// absent takes the built-in text; a key present with an empty value gives an empty text. The
// file is only read; one that cannot be read counts as absent.
#include <string>
#include <string_view>

#include "app/IniFile.h"
#include "platform/AnsiCodePage.h"
#include "platform/FileSystem.h"

namespace app {

inline constexpr std::string_view kTranslationFileName = "translation.ini";

// The texts read once at start-up, one field per key, named after the key.
struct TranslationTexts {
  // Variables
  std::string Favorites;
  // Constants
  std::string Wireless;
  std::string Power;
  std::string Speakers;
  std::string NoData;
  std::string IP_Address;
  std::string Speed;
  std::string WirelessNetwork;
  std::string SignalQuality;
  std::string Mbit;
  std::string Settings;
  std::string About;
  std::string RunProgram;
  std::string Close;
  std::string Reboot;
  std::string Hibernate;
  std::string Logoff;
  std::string Lock;
  std::string Desktop_interface;
  std::string Description;
  std::string BatteryLife;
  std::string PowerSource;
  std::string BatteryLifePercent;
  std::string Battery;
  std::string FromBattery;
  std::string AC;
  std::string Brightness;
  std::string OK;
  std::string Cancel;
  std::string Font;
  std::string Apply;
  std::string AddTo;
  std::string Name;
  std::string Comment;
  std::string Program;
  std::string Browse;
  std::string Save;
  // Told once after a start-up that found a file it could not read, refused or set aside.
  std::string StartupNotice;
  // Texts
  std::string Text1;
  std::string Text2;
  std::string Text3;
  std::string Text4;
  std::string Text5;
  std::string Text6;
  // Hints
  std::string TrayIcons;
  // DaysOfWeek
  std::string Monday;
  std::string Tuesday;
  std::string Wednesday;
  std::string Thursday;
  std::string Friday;
  std::string Saturday;
  std::string Sunday;
  // PopupMenus
  std::string Menu1_Text1;
  std::string Menu1_Text2;
  std::string Menu1_Text3;
  std::string Menu1_Text4;
  std::string Menu2_Text1;
  std::string Menu2_Text2;
  std::string Menu21_Text1;
  std::string Menu21_Text2;
  std::string Menu21_Text3;
  std::string Menu21_Text4;
  std::string Menu21_Text5;
  std::string Menu21_Text6;
  std::string Menu21_Text7;
  std::string Menu3_Text1;
  std::string Menu3_Text2;
  std::string Menu31_Text1;
  std::string Menu31_Text2;
  std::string Menu31_Text3;
  std::string Menu31_Text4;
  std::string Menu31_Text5;
  std::string Menu31_Text6;
  std::string Menu4_Text1;
  std::string Menu4_Text2;
  std::string Menu41_Text1;
  std::string Menu41_Text2;
  std::string Menu41_Text3;
  std::string Menu5_Text1;
  std::string Menu5_Text3;
  std::string Menu5_Text4;
  std::string Menu5_Text5;
  std::string Menu6_Text1;
  std::string Menu6_Text2;
  std::string Menu6_Text3;
  std::string Menu6_Text4;
  std::string Menu6_Text5;

  bool operator==(const TranslationTexts&) const = default;
};

// Section `SetupForm`, read afresh each time the settings dialog is shown.
struct SetupFormTexts {
  std::string FormName;
  std::string Caption_CloseAction;
  std::string Description_CloseAction;
  std::string rb_Close;
  std::string rb_Shutdown;
  std::string Caption_RunProgramm;
  std::string Description_RunProgramm;
  std::string rb_Run_OneClick;
  std::string rb_Run_DblClick;
  std::string Caption_Hotkeys;
  std::string Description_Hotkeys;
  std::string chk_Hotkeys;
  std::string Page_Actions;
  std::string Caption_RunOnStartup;
  std::string Description_RunOnStartup;
  std::string Page_Menu_Tip;
  std::string Page_System;
  std::string Caption_Shell;
  std::string Description1_Shell;
  std::string Description2_Shell;
  std::string Page_Gestures;
  std::string Caption_Gestures;
  std::string Description_Gestures;

  bool operator==(const SetupFormTexts&) const = default;
};

// `Menu31_Text5` and `Menu41_Text2` default to the (translated) `Font` text with "...".
TranslationTexts ReadTranslation(const IniFile& file);
// `unreadable`, when given, is set to whether translation.ini exists but was refused or could not
// be read (the built-in texts are used then).
TranslationTexts LoadTranslation(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                                 const std::string& programFolder, bool* unreadable = nullptr);
inline TranslationTexts BuiltInTranslation() { return ReadTranslation(IniFile{}); }

SetupFormTexts ReadSetupFormTexts(const IniFile& file);
SetupFormTexts LoadSetupFormTexts(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                                  const std::string& programFolder);

}  // namespace app
