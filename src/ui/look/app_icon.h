#pragma once

#include <QIcon>
#include <QPixmap>

namespace zopteran::ui {

// The program's own picture: a download sheet and a yen coin.
// AppIconPixmap() is the 32 x 32 image in the 16 standard colours that the
// windows carry; AppIcon() adds an antialiased 16 x 16 one for title bars.
QPixmap AppIconPixmap();
QIcon AppIcon();

}  // namespace zopteran::ui
