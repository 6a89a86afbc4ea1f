/*
 * Asks for a display name: Ask stores the callback and shows the sheet, and Continue and Cancel
 * both end in Finish, which hides it and answers.
 */
#include "platform/service_screens/sign_in_sheet.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/text.h"

namespace kelvor {

void SignInSheet::OnWake() {
  BecomeInstance();
  continueButton->OnClick.Add(this, [this] { Continue(); });
  nameField->OnSubmit.Add(this, [this](const std::string&) { Continue(); });
  cancelButton->OnClick.Add(this, [this] { Cancel(); });
}

void SignInSheet::Ask(std::string suggestedName, Callback<std::optional<std::string>> done) {
  done_ = std::move(done);
  suggestion->SetText(std::move(suggestedName));
  sheet->SetActive(true);
  nameField->SetText("");
  nameField->Focus();
}

bool SignInSheet::IsOpen() const { return sheet->IsActive(); }

void SignInSheet::Continue() {
  const std::string& typed = nameField->GetText();
  const std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return Finish(suggestion->GetText());
  // Trims spaces at both ends: for "  Ann " first is 2 and the last letter is at 4, so 3
  // characters are kept.
  Finish(typed.substr(first, typed.find_last_not_of(' ') + 1 - first));
}

void SignInSheet::Finish(std::optional<std::string> name) {
  sheet->SetActive(false);
  // Emptying done_ before the call lets the callback Ask again without its new callback being
  // wiped.
  std::exchange(done_, {})(std::move(name));
}

}  // namespace kelvor
