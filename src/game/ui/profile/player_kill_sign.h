#pragma once

#include "game/ui/shell/menu_widgets.h"

namespace Tamrick::inline Dunmere::inline UI {

// Lives beside a CustomToogle whose `buttonNo` is the sign's position in the table.
class KillSignIcon : public Component {
 public:
  Ref<Object> lockIcon;
  Ref<Image> image;

  void SetLock(bool isLock) { lockIcon->SetActive(isLock); }
};

// The picker. A locked sign can be looked at but not chosen.
class PlayerKillSign : public Component {
 public:
  static inline Event<> OnKillSignChange;

  Ref<Text> name, description;
  Ref<Object> lockedText;
  Ref<Image> killSignImage;
  std::vector<Ref<KillSignIcon>> killSignIconList;  // one for each sign, in the table's order

  void OnValueChanged(const CustomToogle& toggle);

  void Enabled() override;

 private:
  void Preview(int position);
};

}  // namespace Tamrick::inline Dunmere::inline UI
