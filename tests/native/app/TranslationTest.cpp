/*
 * Checks how LoadTranslation and LoadSetupFormTexts fill their texts from translation.ini in the
 * given folder. A key found in the file replaces its built-in text, every other key keeps the
 * built-in one, and a missing or unreadable file gives the whole built-in set. The fixture keeps
 * the file in a MemoryFileSystem. It converts the test text, written as UTF-8, into Cp1251 bytes
 * before storing it, so the loaders see what a code-page file would hold.
 */
#include "app/Translation.h"

#include <gtest/gtest.h>

#include "MemoryFileSystem.h"
#include "platform/headless/Cp1251CodePage.h"

namespace app {
namespace {

constexpr char kFolder[] = "C:\\Tessaro\\";
constexpr char kFile[] = "C:\\Tessaro\\translation.ini";

class TranslationTest : public ::testing::Test {
 protected:
  TranslationTexts LoadWith(std::string_view text) {
    files.files[kFile] = *codePage.FromUtf8(text);
    return LoadTranslation(files, codePage, kFolder);
  }

  MemoryFileSystem files;
  platform::headless::Cp1251CodePage codePage;
};

TEST_F(TranslationTest, WithoutTheFileEveryTextIsBuiltIn) {
  const TranslationTexts texts = LoadTranslation(files, codePage, kFolder);
  EXPECT_EQ(texts, BuiltInTranslation());
  EXPECT_EQ(texts.Favorites, "Избранное");
  EXPECT_EQ(texts.AddTo, "Добавить в ");  // the blank before the quoted tab name
  EXPECT_EQ(texts.BatteryLife, "Время работы от батереи");
  EXPECT_EQ(texts.Sunday, "Вс");
  EXPECT_EQ(texts.Menu6_Text5, "Переместить вниз");
  EXPECT_EQ(texts.Menu31_Text5, "Шрифт...");
  EXPECT_EQ(texts.Menu41_Text2, "Шрифт...");
  EXPECT_FALSE(texts.Description.empty());

  const SetupFormTexts setup = LoadSetupFormTexts(files, codePage, kFolder);
  EXPECT_EQ(setup.FormName, "Настройка Tessaro");
  EXPECT_EQ(setup.Description1_Shell,
            "Для изменение оболочки по умолчанию выберите оболочку и нажмите 'Ok'.");
}

TEST_F(TranslationTest, OnlyTheKeysInTheFileChange) {
  TranslationTexts expected = BuiltInTranslation();
  expected.Sunday = "Su";
  // The section and key differ in letter case from those in the other tests, yet they still match,
  // so names are compared without regard to case.
  EXPECT_EQ(LoadWith("[daysofweek]\r\nSUNDAY=Su\r\n"), expected);
}

TEST_F(TranslationTest, AnEmptyValueGivesAnEmptyText) {
  // An empty value clears the text instead of falling back to the built-in one. Surrounding double
  // quotes are removed, so a trailing blank survives.
  const TranslationTexts texts = LoadWith("[Constants]\r\nAddTo=\r\nOK=\"Add to \"\r\n");
  EXPECT_EQ(texts.AddTo, "");
  EXPECT_EQ(texts.OK, "Add to ");
  EXPECT_EQ(texts.Cancel, "Отказ");
}

TEST_F(TranslationTest, TheFontTextCarriesIntoTheTwoMenuDefaults) {
  const TranslationTexts texts =
      LoadWith("[Constants]\r\nFont=Font\r\n[PopupMenus]\r\nMenu41_Text2=Typeface…\r\n");
  EXPECT_EQ(texts.Font, "Font");
  // Menu31_Text5 is built from the loaded Font text followed by "...". Menu41_Text2, given in the
  // file, is taken exactly as written.
  EXPECT_EQ(texts.Menu31_Text5, "Font...");
  EXPECT_EQ(texts.Menu41_Text2, "Typeface…");
}

TEST_F(TranslationTest, TheSettingsDialogTextsAreReadAfresh) {
  files.files[kFile] = "[SetupForm]\r\nPage_System=System\r\n";
  EXPECT_EQ(LoadSetupFormTexts(files, codePage, kFolder).Page_System, "System");
  // The UTF-8 byte order mark makes the rest be read as UTF-8, so the accented letter comes
  // through. This second call sees the replaced file, so nothing is cached between calls.
  files.files[kFile] = "\xEF\xBB\xBF[SetupForm]\r\nPage_System=Système\r\n";
  const SetupFormTexts setup = LoadSetupFormTexts(files, codePage, kFolder);
  EXPECT_EQ(setup.Page_System, "Système");
  EXPECT_EQ(setup.Page_Gestures, "Жесты");
}

TEST_F(TranslationTest, AnUnreadableFileCountsAsAbsent) {
  files.files[kFile] = "[DaysOfWeek]\r\nSunday=Su\r\n";
  // The file exists but reading it fails, which gives the same result as no file at all.
  files.unreadable.insert(kFile);
  EXPECT_EQ(LoadTranslation(files, codePage, kFolder), BuiltInTranslation());
}

}  // namespace
}  // namespace app
