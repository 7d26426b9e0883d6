#pragma once

#include <string>

#include "engine/input/pointer_area.h"
#include "engine/render/label.h"

namespace merivalo {

// Makes the links in a label open when tapped, and lights the one under the pointer. It goes on the
// label's own object.
class OpenHyperlinks : public PointerArea {
 public:
  bool doesColorChangeOnHover = true;
  Color hoverColor = Color::Hex(0x3C78FF);

  explicit OpenHyperlinks(Label& label) : pRichText(label) {}

  bool isLinkHighlighted() const { return !pCurrentLink.empty(); }

 private:
  void OnCreate() override;
  void LateUpdate() override;

  Label& pRichText;
  std::string pCurrentLink;
  // The label's text without and with the highlight.
  std::string plain_text_;
  std::string lit_text_;
};

}  // namespace merivalo
