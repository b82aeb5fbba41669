// The catalogue's pictures as the screen reads them: once per file and size, only for what is
// shown, bounded in bytes, and a changed path shown at the next layout.
#include "screen/NodePictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScreenTestSupport.h"
#include "TempFolder.h"
#include "platform/headless/DiskFileSystem.h"
#include "platform/headless/PngJpegCodecs.h"

namespace {

using screen::NodePictures;
using screen::PictureFit;
using screen_test::CatalogueFile;

std::string Png(int width, int height) {
  platform::headless::PngJpegCodecs codecs;
  return *codecs.EncodePng(ui::Bitmap(width, height, 0xFF336699u));
}

class NodePicturesTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder.Path() + name;
    EXPECT_TRUE(disk.WriteFileAtomic(path, bytes));
    return path;
  }
  TempFolder folder;
  platform::headless::DiskFileSystem disk;
  platform::headless::PngJpegCodecs codecs;
  NodePictures pictures{disk, codecs};
};

TEST_F(NodePicturesTest, EachFileIsDecodedOncePerSizeAndFitAsAsked) {
  const std::string wide = Write("wide.png", Png(100, 50));
  const auto fitted = pictures.Shown(wide, 64, 64, PictureFit::Proportional);
  ASSERT_TRUE(fitted);
  EXPECT_EQ((ui::Size{fitted->Width(), fitted->Height()}), (ui::Size{64, 32}));
  EXPECT_EQ(pictures.Shown(wide, 64, 64, PictureFit::Proportional), fitted) << "kept, not decoded again";
  const auto stretched = pictures.Shown(wide, 48, 48, PictureFit::Stretch);
  EXPECT_EQ((ui::Size{stretched->Width(), stretched->Height()}), (ui::Size{48, 48}));
  EXPECT_EQ(pictures.Decodes(), 2);
  // A picture already of its size is kept as decoded.
  const auto exact = pictures.Shown(Write("exact.png", Png(64, 64)), 64, 64, PictureFit::Proportional);
  EXPECT_EQ(exact->Width(), 64);
}

TEST_F(NodePicturesTest, AHugePictureIsReducedWhileItDecodesAndStillFitsItsPlace) {
  // 5000 × 2500 whole would be 50 MB; it comes out fitted, with its proportions.
  const auto shown = pictures.Shown(Write("huge.png", Png(5000, 2500)), 64, 64, PictureFit::Proportional);
  ASSERT_TRUE(shown);
  EXPECT_EQ((ui::Size{shown->Width(), shown->Height()}), (ui::Size{64, 32}));
  EXPECT_EQ(shown->At(10, 10), 0xFF336699u);
}

TEST_F(NodePicturesTest, WhatIsNoPictureGivesNothingAndIsNotReadAgain) {
  const std::string broken = Write("broken.png", "not a picture");
  for (const std::string& file : {broken, folder.Path() + "missing.png", folder.Path(), std::string()}) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(pictures.Shown(file, 64, 64, PictureFit::Proportional));
  }
  EXPECT_FALSE(pictures.Shown(broken, 64, 64, PictureFit::Proportional));
  EXPECT_EQ(pictures.Decodes(), 1);
  // After Forget a file is read afresh: it may have been repaired.
  pictures.Forget();
  Write("broken.png", Png(8, 8));
  EXPECT_TRUE(pictures.Shown(broken, 64, 64, PictureFit::Proportional));
}

TEST_F(NodePicturesTest, AFileBeyondThePictureLimitIsRefusedUnreadAndCounted) {
  // Sparse: nothing of its size takes the disk.
  const std::string huge = folder.Path() + "huge.png";
  std::filesystem::resize_file([&] {
    std::ofstream(folder.Native() + "/huge.png", std::ios::binary) << "\x89PNG";
    return std::filesystem::path(folder.Native() + "/huge.png");
  }(), platform::kMaxPictureFileBytes + 1);
  EXPECT_FALSE(pictures.Shown(huge, 64, 64, PictureFit::Proportional));
  EXPECT_EQ(pictures.Decodes(), 0) << "nothing of it was read";
  EXPECT_EQ(pictures.Refused(), 1);
  // A missing file is no refusal: the error picture is its look.
  EXPECT_FALSE(pictures.Shown(folder.Path() + "missing.png", 64, 64, PictureFit::Proportional));
  EXPECT_EQ(pictures.Refused(), 1);
}

TEST_F(NodePicturesTest, KeptBytesStayWithinTheBudgetOldestGoingFirst) {
  // 256 × 256 pictures of 256 KiB each: far more of them than the budget holds.
  const int count = static_cast<int>(NodePictures::kByteBudget / (256 * 256 * 4)) * 2;
  const std::string first = Write("0.png", Png(256, 256));
  for (int i = 1; i < count; ++i) {
    const std::string file = Write(std::to_string(i) + ".png", Png(256, 256));
    ASSERT_TRUE(pictures.Shown(file, 256, 256, PictureFit::Stretch));
    // The first one is used all the time, so it stays.
    if (i == 1 || i % 8 == 0) pictures.Shown(first, 256, 256, PictureFit::Stretch);
    EXPECT_LE(pictures.Bytes(), NodePictures::kByteBudget);
  }
  const int decodes = pictures.Decodes();
  pictures.Shown(first, 256, 256, PictureFit::Stretch);
  EXPECT_EQ(pictures.Decodes(), decodes);
  pictures.Shown(folder.Path() + "1.png", 256, 256, PictureFit::Stretch);
  EXPECT_EQ(pictures.Decodes(), decodes + 1) << "the oldest went";
}

TEST(NodePicturesOnScreen, OnlyWhatIsShownIsReadAndAChangedPathShowsAtTheNextLayout) {
  ProgramFixture program;
  CatalogueFile file;
  const auto shown = file.Tab("Shown", program.Folder() + "tab.png");
  for (int i = 0; i < 3; ++i) file.Item(shown, "Item", "", program.Folder() + "item" + std::to_string(i) + ".png");
  const auto hidden = file.Tab("Hidden", program.Folder() + "tab.png");
  for (int i = 0; i < 5; ++i) file.Item(hidden, "Other", "", program.Folder() + "other" + std::to_string(i) + ".png");
  file.WriteTo(program);
  program.WriteFile("tab.png", Png(48, 48));
  for (int i = 0; i < 3; ++i) program.WriteFile("item" + std::to_string(i) + ".png", Png(64, 64));
  for (int i = 0; i < 5; ++i) program.WriteFile("other" + std::to_string(i) + ".png", Png(64, 64));
  program.WriteFile("new.png", Png(32, 64));
  ASSERT_TRUE(program.Start());
  program.Host().Capture(program.Main());
  auto& screen = *program.Main().Screen;
  // One tab picture shared by both tabs, and the three items of the tab on screen.
  EXPECT_EQ(screen.CataloguePictures().Decodes(), 1 + 3);

  auto& tree = program.Main().Items->VST;
  const catalogue::Node item = screen.GetIconView().Items().at(0);
  tree.GetNodeData(item)->IconFile = program.Folder() + "new.png";
  screen.Interaction().SelectTab(0);
  const ui::Rect box = screen.GetIconView().PictureRect(item);
  const ui::Bitmap frame = program.Host().Capture(program.Main());
  // The new picture is half as wide as its place: only the place's left half shows its colour.
  EXPECT_EQ(frame.Row(box.top + 10)[box.left + 10], 0xFF336699u);
  EXPECT_NE(frame.Row(box.top + 10)[box.right - 10], 0xFF336699u);
}

}  // namespace
