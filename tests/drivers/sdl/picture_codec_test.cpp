#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "drivers/sdl/drawing/pixels.h"
#include "drivers/sdl/sdl_picture_codec.h"
#include "platform/engine/host/application.h"

namespace kelvor {
namespace {

std::string Jpeg() {
  std::ostringstream bytes;
  bytes << std::ifstream(FindShareFolder() + "/faces/male_1.jpg").rdbuf();
  return bytes.str();
}

TEST(PictureCodec, ReadsJpegAndItsOwnPng) {
  SdlPictureCodec codec;
  Picture picture = BlankPicture(2, 1);
  picture.rgba = {1, 2, 3, 4, 250, 128, 0, 255};
  const Sprite png = codec.Decode(codec.EncodePng(picture)), jpeg = codec.Decode(Jpeg());
  ASSERT_TRUE(png && jpeg);
  EXPECT_EQ(png->rgba, picture.rgba);
  EXPECT_EQ(jpeg->Size(), Vec2(256, 256));
}

TEST(PictureCodec, RefusesWhatIsBrokenTooLargeOrOfAnotherKind) {
  SdlPictureCodec codec;
  const std::string png = codec.EncodePng(BlankPicture(PictureCodec::kLongestSide, 4));
  EXPECT_TRUE(codec.Decode(png));
  std::string tallJpeg = Jpeg();
  tallJpeg.at(tallJpeg.find("\xff\xc0") + 5) = 0x09;
  for (const std::string& bytes : {std::string(), png.substr(0, 20), png.substr(0, 50), Jpeg().substr(0, 30),
                                   tallJpeg, codec.EncodePng(BlankPicture(1, PictureCodec::kLongestSide + 1)),
                                   std::string("<svg width='9' height='9'/>")}) {
    EXPECT_FALSE(codec.Decode(bytes)) << bytes.size();
  }
}

}  // namespace
}  // namespace kelvor
