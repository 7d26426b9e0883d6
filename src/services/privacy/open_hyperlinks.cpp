/*
 * Opens the link under a tap and recolours the link under the pointer. LateUpdate compares that
 * link with the last one and rewrites the text only on a change.
 */
#include "services/privacy/open_hyperlinks.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/device/device.h"
#include "engine/input/input.h"

namespace merivalo {
namespace {

std::string WithoutColorTags(std::string text) {
  // The names are cut short so that one search matches an opening tag with any colour value. A tag
  // that is never closed is erased to the end of the text.
  for (const std::string_view tag : {"<color=", "</color"}) {
    for (size_t at = text.find(tag); at != text.npos; at = text.find(tag, at)) {
      const size_t end = text.find('>', at);
      text.erase(at, end == text.npos ? end : end + 1 - at);
    }
  }
  return text;
}

// Only the first link with this address is coloured; if there is none, the text comes back
// unchanged. Channels run from 0 to 1, so 1, 0.5, 0 gives FF8000.
std::string SetLinkToColor(std::string text, std::string_view link, Color color) {
  const std::string opening = fmt::format("<link={}>", link);
  const size_t tag = text.find(opening);
  if (tag == text.npos) return text;
  const size_t begin = tag + opening.size();
  const size_t length = text.find("</link>", begin) - begin;
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  // Colour tags inside the link are removed first, as they would override the new colour.
  return text.replace(
      begin, length,
      fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g),
                  byte(color.b), WithoutColorTags(text.substr(begin, length))));
}

}  // namespace

void OpenHyperlinks::OnCreate() {
  OnTap.Add(this, [this](const PointerEvent& tap) {
    const std::string link = pRichText.LinkAt(tap.position);
    if (!link.empty()) Device::OpenLink(link);
  });
}

void OpenHyperlinks::LateUpdate() {
  const Vec2 pointer = Pointer().position;
  const std::string link = object().WorldRect().Contains(pointer) ? pRichText.LinkAt(pointer) : "";
  if (link == pCurrentLink) return;

  // A text that was replaced in the meantime has no highlight to take back.
  if (isLinkHighlighted() && pRichText.Text() == lit_text_) pRichText.SetText(plain_text_);
  pCurrentLink = link;
  if (!isLinkHighlighted() || !doesColorChangeOnHover) return;
  // Any old highlight has been taken back by now; otherwise moving straight between two links
  // would save a coloured text as the plain one.
  plain_text_ = pRichText.Text();
  lit_text_ = SetLinkToColor(plain_text_, link, hoverColor);
  pRichText.SetText(lit_text_);
}

}  // namespace merivalo
