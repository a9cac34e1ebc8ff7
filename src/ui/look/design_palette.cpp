#include "ui/look/design_palette.h"

#include <QWidget>

namespace zopteran::ui {

QPalette DesignPalette(const QColor& background) {
  QPalette palette;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::Window, background},
      {QPalette::WindowText, classic::kText},
      {QPalette::Base, classic::kField},
      {QPalette::AlternateBase, classic::kMidlight},
      {QPalette::Text, classic::kText},
      {QPalette::BrightText, classic::kLight},
      {QPalette::Button, classic::kFace},
      {QPalette::ButtonText, classic::kText},
      {QPalette::Light, classic::kLight},
      {QPalette::Midlight, classic::kMidlight},
      {QPalette::Mid, classic::kMid},
      {QPalette::Dark, classic::kDark},
      {QPalette::Shadow, classic::kShadow},
      {QPalette::Highlight, classic::kHighlight},
      {QPalette::HighlightedText, classic::kHighlightedText},
      {QPalette::ToolTipBase, classic::kToolTip},
      {QPalette::ToolTipText, classic::kText},
      {QPalette::PlaceholderText, classic::kGreyText},
      {QPalette::Link, QColor(0, 0, 255)},
      {QPalette::LinkVisited, QColor(128, 0, 128)},
  };
  for (const auto& [role, colour] : roles) palette.setColor(role, colour);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, classic::kGreyText);
  }
  return palette;
}

void UseDesignPalette(QWidget* window, const QColor& background) {
  window->setPalette(DesignPalette(background));
  window->setAutoFillBackground(true);
}

void SetColours(QWidget* widget, ColourRoles roles) {
  QPalette palette = widget->palette();
  for (const auto& [role, colour] : roles) palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace zopteran::ui
