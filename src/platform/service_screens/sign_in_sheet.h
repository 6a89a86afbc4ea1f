// The local social network's only screen: it asks for a display name. It may show while the time scale is 0,
// so nothing in it waits for a tween. The persistent scene builds the look and sets the fields.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"

namespace kelvor {

class Button;
class Text;
class TextField;

class SignInSheet final : public Component, public SingleInstance<SignInSheet> {
 public:
  // Starts inactive.
  Ref<Node> sheet;
  Ref<TextField> nameField;
  // The empty field's placeholder.
  Ref<Text> suggestion;
  Ref<Button> continueButton;
  Ref<Button> cancelButton;

  // Answers the typed name, the suggested one where nothing was typed, or none where the player cancelled.
  void Ask(std::string suggestedName, Callback<std::optional<std::string>> done);
  bool IsOpen() const;
  void Cancel() { Finish(std::nullopt); }

 private:
  void OnWake() override;
  void Continue();
  void Finish(std::optional<std::string> name);

  Callback<std::optional<std::string>> done_;
};

}  // namespace kelvor
