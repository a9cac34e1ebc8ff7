#include "ui/look/design_palette.h"

#include <QWidget>

namespace zopteran::ui {

QPalette FullPalette(const PaletteScheme& scheme) {
  QPalette palette;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::Window, scheme.window},
      {QPalette::WindowText, scheme.windowText},
      {QPalette::Base, scheme.base},
      {QPalette::AlternateBase, scheme.alternateBase},
      {QPalette::Text, scheme.text},
      {QPalette::BrightText, scheme.brightText},
      {QPalette::Button, scheme.button},
      {QPalette::ButtonText, scheme.buttonText},
      {QPalette::Light, scheme.light},
      {QPalette::Midlight, scheme.midlight},
      {QPalette::Mid, scheme.mid},
      {QPalette::Dark, scheme.dark},
      {QPalette::Shadow, scheme.shadow},
      {QPalette::Highlight, scheme.highlight},
      {QPalette::HighlightedText, scheme.highlightedText},
      {QPalette::ToolTipBase, scheme.toolTipBase},
      {QPalette::ToolTipText, scheme.toolTipText},
      {QPalette::PlaceholderText, scheme.placeholderText},
      {QPalette::Link, scheme.link},
      {QPalette::LinkVisited, scheme.linkVisited},
  };
  for (const auto& [role, colour] : roles) palette.setColor(role, colour);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, scheme.disabledText);
  }
  return palette;
}

PaletteScheme DesignScheme(const QColor& background) {
  return {
      .window = background,
      .windowText = classic::kText,
      .base = classic::kField,
      .alternateBase = classic::kMidlight,
      .text = classic::kText,
      .brightText = classic::kLight,
      .button = classic::kFace,
      .buttonText = classic::kText,
      .light = classic::kLight,
      .midlight = classic::kMidlight,
      .mid = classic::kMid,
      .dark = classic::kDark,
      .shadow = classic::kShadow,
      .highlight = classic::kHighlight,
      .highlightedText = classic::kHighlightedText,
      .toolTipBase = classic::kToolTip,
      .toolTipText = classic::kText,
      .placeholderText = classic::kGreyText,
      .link = QColor(0, 0, 255),
      .linkVisited = QColor(128, 0, 128),
      .disabledText = classic::kGreyText,
  };
}

QPalette DesignPalette(const QColor& background) {
  return FullPalette(DesignScheme(background));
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

void FillWith(QWidget* widget, const QColor& colour, QPalette::ColorRole role) {
  SetColours(widget, {{role, colour}});
  // Setting the role it has already would only send the palette to every child once more.
  if (widget->backgroundRole() != role) widget->setBackgroundRole(role);
  widget->setAutoFillBackground(true);
}

}  // namespace zopteran::ui
