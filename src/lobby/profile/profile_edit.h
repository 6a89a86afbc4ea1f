// ProfileEdit: the window in which the player picks a picture from a strip and types a name. It stores
// nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/single_instance.h"
#include "platform/graphics/picture.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/text_field.h"

namespace kelvor::KelvorExtras {

class ProfileEdit : public Component, public SingleInstance<ProfileEdit> {
 public:
  using Submitted = Callback<int, const std::string&>;

  // The window grows out of this and shrinks back into it. Without one it just appears.
  Ref<Node> editBtnTrans;
  Ref<Node> panelRoot;
  Ref<Node> panel;
  // The strip; its parent is the viewport.
  Ref<Node> container;
  // A button with an image. Child 0 shows while it is not chosen, child 1 while it is.
  Template profilePicPrefab;
  Ref<TextField> nameInputField;
  Ref<CanvasGroup> panelCanvasGroup;
  float xSpacing = 0;
  float picWidth = 150;
  float panelTweenDuration = 1;
  Ease panelTweenEase = Ease::InOutCubic;

  // `onSubmit` gets the picture's index, -1 if none is chosen, and the name as typed.
  void GetEditedProfile(const std::vector<Sprite>& pictures, int defaultIndex, const std::string& defaultName,
                        Submitted onSubmit);
  void OnClickSubmit();
  void OnClickCancel();
  // Until an answer is given.
  bool IsOpen() const { return panel->IsActive() && panelCanvasGroup->interactable; }
  void OnClickPic(const Button& chosen);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  void RegenerateScrollView(const std::vector<Sprite>& pictures);
  void InitProfilePicBtnCallbacks();
  void SetDefaultPic(int index);
  void ScrollToTheSelected();
  int GetSelectedPicIndex() const;
  const std::string& GetChoosedName() const { return nameInputField->GetText(); }
  void SetDefaultName(const std::string& name) { nameInputField->SetText(name); }

  void ShowAtRest();
  void Grow();
  void Close(Action closed);
  void Zoom(float scale, float alpha);

  Submitted _onSubmitProfilInfo;
};

}  // namespace kelvor::KelvorExtras
