/*
 * Builds the program's interface texts from the translation file in the program folder. Each row
 * of a key table names where a text is looked up, its built-in text and the member it fills, and
 * one loop per table reads every row, passing the built-in text as the fallback. The main texts
 * come from several sections, while the setup form's texts all come from the "SetupForm" section.
 * A file that cannot be loaded leaves every text at its built-in value, and LoadTranslation can
 * report that through its flag.
 */
#include "app/Translation.h"

#include <array>

namespace app {

namespace {

// One row of the main text table: where a text is looked up in the file, what it is when the file
// lacks it, and which member of TranslationTexts receives it.
struct TextKey {
  // The file section searched, such as "Constants" or "PopupMenus".
  std::string_view section;
  // The key within that section; in every row it is spelled as the member it fills, but only
  // `field` decides where the text goes.
  std::string_view key;
  const char* builtIn;  // nullptr: the `Font` text followed by "..."
  // Pointer to member, applied as `texts.*field`, so one loop can fill any string member without
  // naming it.
  std::string TranslationTexts::*field;
};

// In reading order: `Font` comes before the two entries built from it.
constexpr TextKey kTextKeys[] = {
    {"Variables", "Favorites", "Избранное", &TranslationTexts::Favorites},
    {"Constants", "Wireless", "Беспроводная сеть", &TranslationTexts::Wireless},
    {"Constants", "Power", "Электропитание", &TranslationTexts::Power},
    {"Constants", "Speakers", "Динамики", &TranslationTexts::Speakers},
    {"Constants", "NoData", "нет данных", &TranslationTexts::NoData},
    {"Constants", "IP_Address", "Сетевой адрес", &TranslationTexts::IP_Address},
    {"Constants", "Speed", "Скорость", &TranslationTexts::Speed},
    {"Constants", "WirelessNetwork", "Сеть", &TranslationTexts::WirelessNetwork},
    {"Constants", "SignalQuality", "Качество сигнала WiFi", &TranslationTexts::SignalQuality},
    {"Constants", "Mbit", "Мбит/с", &TranslationTexts::Mbit},
    {"Constants", "Settings", "Настройка...", &TranslationTexts::Settings},
    {"Constants", "About", "О программе...", &TranslationTexts::About},
    {"Constants", "RunProgram", "Выполнить...", &TranslationTexts::RunProgram},
    {"Constants", "Close", "Выход", &TranslationTexts::Close},
    {"Constants", "Reboot", "Перезагрузка", &TranslationTexts::Reboot},
    {"Constants", "Hibernate", "Спящий режим", &TranslationTexts::Hibernate},
    {"Constants", "Logoff", "Завершить сессию", &TranslationTexts::Logoff},
    {"Constants", "Lock", "Блокировать", &TranslationTexts::Lock},
    {"Constants", "Desktop_interface",
     "Интерфейс рабочего стола",
     &TranslationTexts::Desktop_interface},
    {"Constants", "Description",
     "Интерфейс рабочего стола для небольших ноутбуков с сенсорным экраном.",
     &TranslationTexts::Description},
    {"Constants", "BatteryLife", "Время работы от батереи", &TranslationTexts::BatteryLife},
    {"Constants", "PowerSource", "Питание", &TranslationTexts::PowerSource},
    {"Constants", "BatteryLifePercent", "Уровень заряда", &TranslationTexts::BatteryLifePercent},
    {"Constants", "Battery", "Заряд батареи", &TranslationTexts::Battery},
    {"Constants", "FromBattery", "от батареи", &TranslationTexts::FromBattery},
    {"Constants", "AC", "от сети", &TranslationTexts::AC},
    {"Constants", "Brightness", "Яркость", &TranslationTexts::Brightness},
    {"Constants", "OK", "OK", &TranslationTexts::OK},
    {"Constants", "Cancel", "Отказ", &TranslationTexts::Cancel},
    {"Constants", "Font", "Шрифт", &TranslationTexts::Font},
    {"Constants", "Apply", "Применить", &TranslationTexts::Apply},
    {"Constants", "AddTo", "Добавить в ", &TranslationTexts::AddTo},
    {"Constants", "Name", "Наименование:", &TranslationTexts::Name},
    {"Constants", "Comment", "Комментарий:", &TranslationTexts::Comment},
    {"Constants", "Program", "Программа:", &TranslationTexts::Program},
    {"Constants", "Browse", "Выбор...", &TranslationTexts::Browse},
    {"Constants", "Save", "Сохранить...", &TranslationTexts::Save},
    {"Constants", "StartupNotice", "Не все файлы удалось прочитать; подробности в журнале.",
     &TranslationTexts::StartupNotice},
    {"Texts", "Text1", "Использовать иконки формата Vista/Windows 7", &TranslationTexts::Text1},
    {"Texts", "Text2", "Размер извлекаемой иконки:", &TranslationTexts::Text2},
    {"Texts", "Text3", "Удаление", &TranslationTexts::Text3},
    {"Texts", "Text4", "удалит", &TranslationTexts::Text4},
    {"Texts", "Text5", "ссылку на программу.", &TranslationTexts::Text5},
    {"Texts", "Text6", "удалит все его данные.", &TranslationTexts::Text6},
    {"Hints", "TrayIcons", "Отображать скрытые значки", &TranslationTexts::TrayIcons},
    {"DaysOfWeek", "Monday", "Пн", &TranslationTexts::Monday},
    {"DaysOfWeek", "Tuesday", "Вт", &TranslationTexts::Tuesday},
    {"DaysOfWeek", "Wednesday", "Ср", &TranslationTexts::Wednesday},
    {"DaysOfWeek", "Thursday", "Чт", &TranslationTexts::Thursday},
    {"DaysOfWeek", "Friday", "Пт", &TranslationTexts::Friday},
    {"DaysOfWeek", "Saturday", "Сб", &TranslationTexts::Saturday},
    {"DaysOfWeek", "Sunday", "Вс", &TranslationTexts::Sunday},
    {"PopupMenus", "Menu1_Text1", "Свойства...", &TranslationTexts::Menu1_Text1},
    {"PopupMenus", "Menu1_Text2", "Удалить", &TranslationTexts::Menu1_Text2},
    {"PopupMenus", "Menu1_Text3", "Переместить вверх", &TranslationTexts::Menu1_Text3},
    {"PopupMenus", "Menu1_Text4", "Переместить вниз", &TranslationTexts::Menu1_Text4},
    {"PopupMenus", "Menu2_Text1", "Вид", &TranslationTexts::Menu2_Text1},
    {"PopupMenus", "Menu2_Text2", "Запустить диспетчер задач", &TranslationTexts::Menu2_Text2},
    {"PopupMenus", "Menu21_Text1", "Черный сплошной", &TranslationTexts::Menu21_Text1},
    {"PopupMenus", "Menu21_Text2", "Черный градиент", &TranslationTexts::Menu21_Text2},
    {"PopupMenus", "Menu21_Text3", "Прозрачный", &TranslationTexts::Menu21_Text3},
    {"PopupMenus", "Menu21_Text4", "Широкая", &TranslationTexts::Menu21_Text4},
    {"PopupMenus", "Menu21_Text5", "Узкая", &TranslationTexts::Menu21_Text5},
    {"PopupMenus", "Menu21_Text6", "Кнопки с надписями", &TranslationTexts::Menu21_Text6},
    {"PopupMenus", "Menu21_Text7", "Кнопки без надписей", &TranslationTexts::Menu21_Text7},
    {"PopupMenus", "Menu3_Text1", "Вид", &TranslationTexts::Menu3_Text1},
    {"PopupMenus", "Menu3_Text2", "Создать закладку...", &TranslationTexts::Menu3_Text2},
    {"PopupMenus", "Menu31_Text1", "Прозрачный", &TranslationTexts::Menu31_Text1},
    {"PopupMenus", "Menu31_Text2", "Соты", &TranslationTexts::Menu31_Text2},
    {"PopupMenus", "Menu31_Text3", "Широкая", &TranslationTexts::Menu31_Text3},
    {"PopupMenus", "Menu31_Text4", "Узкая", &TranslationTexts::Menu31_Text4},
    {"PopupMenus", "Menu31_Text5", nullptr, &TranslationTexts::Menu31_Text5},
    {"PopupMenus", "Menu31_Text6", "Размер значка", &TranslationTexts::Menu31_Text6},
    {"PopupMenus", "Menu4_Text1", "Вид", &TranslationTexts::Menu4_Text1},
    {"PopupMenus", "Menu4_Text2", "Добавить подраздел...", &TranslationTexts::Menu4_Text2},
    {"PopupMenus", "Menu41_Text1", "Обои...", &TranslationTexts::Menu41_Text1},
    {"PopupMenus", "Menu41_Text2", nullptr, &TranslationTexts::Menu41_Text2},
    {"PopupMenus", "Menu41_Text3", "Размер значка", &TranslationTexts::Menu41_Text3},
    {"PopupMenus", "Menu5_Text1", "Свойства...", &TranslationTexts::Menu5_Text1},
    {"PopupMenus", "Menu5_Text3", "Удалить", &TranslationTexts::Menu5_Text3},
    {"PopupMenus", "Menu5_Text4", "Переместить вверх", &TranslationTexts::Menu5_Text4},
    {"PopupMenus", "Menu5_Text5", "Переместить вниз", &TranslationTexts::Menu5_Text5},
    {"PopupMenus", "Menu6_Text1", "Свойства...", &TranslationTexts::Menu6_Text1},
    {"PopupMenus", "Menu6_Text2", "Удалить", &TranslationTexts::Menu6_Text2},
    {"PopupMenus", "Menu6_Text3", "Новая ссылка...", &TranslationTexts::Menu6_Text3},
    {"PopupMenus", "Menu6_Text4", "Переместить вверх", &TranslationTexts::Menu6_Text4},
    {"PopupMenus", "Menu6_Text5", "Переместить вниз", &TranslationTexts::Menu6_Text5},
};

// A row of the setup form table; it has no section member, since every setup form text is read
// from the "SetupForm" section.
struct SetupFormKey {
  std::string_view key;
  // Set in every row below, so unlike TextKey no text here is derived from another.
  const char* builtIn;
  std::string SetupFormTexts::*field;
};

// Each row fills one member of SetupFormTexts; no row depends on another, so their order carries
// no rule.
constexpr SetupFormKey kSetupFormKeys[] = {
    {"FormName", "Настройка Tessaro", &SetupFormTexts::FormName},
    {"Caption_CloseAction", "Завершение работы Tessaro", &SetupFormTexts::Caption_CloseAction},
    {"Description_CloseAction",
     "Выберите действие при завершении работы оболочки Tessaro",
     &SetupFormTexts::Description_CloseAction},
    {"rb_Close", "Завершить работу программы", &SetupFormTexts::rb_Close},
    {"rb_Shutdown", "Выключить питание компьютера", &SetupFormTexts::rb_Shutdown},
    {"Caption_RunProgramm", "Запуск программ", &SetupFormTexts::Caption_RunProgramm},
    {"Description_RunProgramm",
     "Выберите способ запуска программ",
     &SetupFormTexts::Description_RunProgramm},
    {"rb_Run_OneClick", "Одним щелчком", &SetupFormTexts::rb_Run_OneClick},
    {"rb_Run_DblClick", "Двойным щелчком", &SetupFormTexts::rb_Run_DblClick},
    {"Caption_Hotkeys", "Горячие клавиши", &SetupFormTexts::Caption_Hotkeys},
    {"Description_Hotkeys",
     "Использование аналога Горячих клавиш Windows",
     &SetupFormTexts::Description_Hotkeys},
    {"chk_Hotkeys", "Использовать Горячие клавиши", &SetupFormTexts::chk_Hotkeys},
    {"Page_Actions", "Поведение", &SetupFormTexts::Page_Actions},
    {"Caption_RunOnStartup",
     "Автозагрузка при старте Tessaro",
     &SetupFormTexts::Caption_RunOnStartup},
    {"Description_RunOnStartup",
     "Выберите программы, которые будут автоматически загружаться при старте",
     &SetupFormTexts::Description_RunOnStartup},
    {"Page_Menu_Tip",
     "СОВЕТ: Для добавления программы перетащите файл из проводника в список.",
     &SetupFormTexts::Page_Menu_Tip},
    {"Page_System", "Система", &SetupFormTexts::Page_System},
    {"Caption_Shell", "Оболочка по умолчанию", &SetupFormTexts::Caption_Shell},
    {"Description1_Shell",
     "Для изменение оболочки по умолчанию выберите оболочку и нажмите 'Ok'.",
     &SetupFormTexts::Description1_Shell},
    {"Description2_Shell",
     "Чтобы изменения вступили в силу потребуется перезагрузка компьютера.",
     &SetupFormTexts::Description2_Shell},
    {"Page_Gestures", "Жесты", &SetupFormTexts::Page_Gestures},
    {"Caption_Gestures", "Экранные жесты", &SetupFormTexts::Caption_Gestures},
    {"Description_Gestures",
     "Настройка экранных жестов (на поверхности обоев)",
     &SetupFormTexts::Description_Gestures},
};

// Plain concatenation with no separator inserted: the folder must already end with one, or
// kTranslationFileName begin with one, for the result to name a file inside the folder.
std::string Path(const std::string& programFolder) {
  return programFolder + std::string(kTranslationFileName);
}

}  // namespace

// Starts from a default TranslationTexts and overwrites every member named in kTextKeys, in table
// order; members absent from the table keep their default values. On an empty IniFile this yields
// the built-in texts throughout.
TranslationTexts ReadTranslation(const IniFile& file) {
  TranslationTexts texts;
  for (const TextKey& entry : kTextKeys) {
    // A null built-in text is made from the Font value read earlier in this same loop, so a
    // translated Font of "X" gives "X..." as the fallback for Menu31_Text5 and Menu41_Text2; a row
    // placed before Font would see the default-constructed Font instead.
    const std::string builtIn = entry.builtIn ? entry.builtIn : texts.Font + "...";
    // The file's value for this section and key, with builtIn passed as the value to use when the
    // file has none.
    texts.*entry.field = file.ReadString(entry.section, entry.key, builtIn);
  }
  return texts;
}

// Loads the translation file from the program folder and reads the main texts from it;
// `unreadable` may be null when the caller does not care whether the file loaded.
TranslationTexts LoadTranslation(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                                 const std::string& programFolder, bool* unreadable) {
  // An empty optional is treated as a file that could not be read from that path.
  const std::optional<IniFile> file = IniFile::Load(files, codePage, Path(programFolder));
  // Written only through a non-null pointer: true when no file was loaded, false otherwise, so a
  // caller's flag is reset on each call.
  if (unreadable) *unreadable = !file;
  // Without a file every lookup goes to an empty IniFile, so each text falls back to its built-in
  // or derived value rather than being left empty.
  return ReadTranslation(file ? *file : IniFile{});
}

// Reads every setup form text from the "SetupForm" section, each falling back to its built-in
// text; members outside kSetupFormKeys keep their defaults.
SetupFormTexts ReadSetupFormTexts(const IniFile& file) {
  SetupFormTexts texts;
  for (const SetupFormKey& entry : kSetupFormKeys) {
    // The same lookup as for the main texts, with the section fixed.
    texts.*entry.field = file.ReadString("SetupForm", entry.key, entry.builtIn);
  }
  return texts;
}

// Reads the same file as LoadTranslation, but the caller is not told whether it could be read:
// LoadOrEmpty's result goes straight to the reader.
SetupFormTexts LoadSetupFormTexts(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                                  const std::string& programFolder) {
  return ReadSetupFormTexts(IniFile::LoadOrEmpty(files, codePage, Path(programFolder)));
}

}  // namespace app
