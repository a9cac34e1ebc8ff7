#pragma once

#include <QColor>
#include <QPalette>

namespace zopteran::ui::testing {

// A dark desktop theme as the common dark schemes set it: every role dark
// except the texts.
inline QPalette DarkDesktop() {
  QPalette p;
  const QColor window(0x31, 0x36, 0x3b);
  const QColor base(0x23, 0x26, 0x29);
  const QColor text(0xef, 0xf0, 0xf1);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Base, base);
    p.setColor(group, QPalette::AlternateBase, window);
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Button, window);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::BrightText, Qt::white);
    p.setColor(group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(group, QPalette::HighlightedText, text);
    p.setColor(group, QPalette::Light, QColor(0x40, 0x46, 0x4c));
    p.setColor(group, QPalette::Midlight, QColor(0x3a, 0x40, 0x45));
    p.setColor(group, QPalette::Mid, QColor(0x25, 0x29, 0x2c));
    p.setColor(group, QPalette::Dark, QColor(0x1c, 0x1f, 0x22));
    p.setColor(group, QPalette::Shadow, QColor(0x12, 0x14, 0x15));
    p.setColor(group, QPalette::ToolTipBase, window);
    p.setColor(group, QPalette::ToolTipText, text);
    p.setColor(group, QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    p.setColor(group, QPalette::Link, QColor(0x1d, 0x99, 0xf3));
  }
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
  }
  return p;
}

}  // namespace zopteran::ui::testing
