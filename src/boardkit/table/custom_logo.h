// CustomLogo: a game's title in several lines of different sizes, with a second text as its shadow.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/text.h"

namespace kelvor {

class CustomLogo : public Component {
 public:
  // The game has one typeface, so a font is one of its weights.
  FontWeight TextFont = FontWeight::Black;
  Ref<Text> ActualText;
  Ref<Text> ActualTextShadow;
  std::string FirstLine;
  // Empty ones are skipped.
  std::vector<std::string> OtherLines;
  bool ShowShadow = false;
  int LineSize = 40;
  // By position in OtherLines. One that is missing, or 0 or less, means LineSize.
  std::vector<int> OtherLineSize;
  float LineSpacing = 1;

  void ApplyChanges();

 private:
  void OnStart() override { ApplyChanges(); }
  std::string Markup() const;
};

}  // namespace kelvor
