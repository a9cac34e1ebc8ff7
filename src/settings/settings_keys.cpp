#include "settings/settings_keys.h"

namespace zopteran::settings {

// The text and option defaults are the windows' design values; the position
// defaults are not: a missing edge puts the window at the screen's edge.
const std::array<SettingsKey, 44> kSettingsKeys = {{
    {StoredWindow::Ryoukin, kSectionRyoukin, "Top", ValueKind::Position, "0"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "Left", ValueKind::Position, "0"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "FileSize", ValueKind::Text, "0"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "UnitOption(0)", ValueKind::Option, "0"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "UnitOption(1)", ValueKind::Option, "-1"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "JikokuOption(0)", ValueKind::Option, "-1"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "JikokuOption(1)", ValueKind::Option, "0"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "DefTimeJi", ValueKind::Text, "03"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "DefTimeFun", ValueKind::Text, "00"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "TeisokuTelOption(0)", ValueKind::Option, "-1"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "TeisokuTelOption(1)", ValueKind::Option, "0"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "KousokuTelOption(0)", ValueKind::Option, "-1"},
    {StoredWindow::Ryoukin, kSectionRyoukin, "KousokuTelOption(1)", ValueKind::Option, "0"},
    {StoredWindow::Settei, kSectionSettei, "Top", ValueKind::Position, "0"},
    {StoredWindow::Settei, kSectionSettei, "Left", ValueKind::Position, "0"},
    {StoredWindow::Settei, kSectionSettei, "TeisokuHirumaRyoukin", ValueKind::Text, "10"},
    {StoredWindow::Settei, kSectionSettei, "TeisokuYakanRyoukin", ValueKind::Text, "8"},
    {StoredWindow::Settei, kSectionSettei, "TeisokuOverHead", ValueKind::Text, "55"},
    {StoredWindow::Settei, kSectionSettei, "TeisokuTensouSokudo", ValueKind::Text, "210"},
    {StoredWindow::Settei, kSectionSettei, "KousokuHirumaRyoukin", ValueKind::Text, "25"},
    {StoredWindow::Settei, kSectionSettei, "KousokuYakanRyoukin", ValueKind::Text, "20"},
    {StoredWindow::Settei, kSectionSettei, "KousokuOverHead", ValueKind::Text, "30"},
    {StoredWindow::Settei, kSectionSettei, "KousokuTensouSokudo", ValueKind::Text, "760"},
    {StoredWindow::Settei, kSectionSettei, "DenwaHirumaDai1", ValueKind::Text, "180"},
    {StoredWindow::Settei, kSectionSettei, "DenwaHirumaDai2", ValueKind::Text, "90"},
    {StoredWindow::Settei, kSectionSettei, "DenwaYakanDai1", ValueKind::Text, "180"},
    {StoredWindow::Settei, kSectionSettei, "DenwaYakanDai2", ValueKind::Text, "90"},
    {StoredWindow::Settei, kSectionSettei, "DenwaShinyaDai1", ValueKind::Text, "240"},
    {StoredWindow::Settei, kSectionSettei, "DenwaShinyaDai2", ValueKind::Text, "120"},
    {StoredWindow::Settei, kSectionSettei, "DenwaYakanKaishiJi", ValueKind::Text, "19"},
    {StoredWindow::Settei, kSectionSettei, "DenwaYakanKaishiFun", ValueKind::Text, "00"},
    {StoredWindow::Settei, kSectionSettei, "DenwaYakanSyuuryouJi", ValueKind::Text, "23"},
    {StoredWindow::Settei, kSectionSettei, "DenwaYakanSyuuryouFun", ValueKind::Text, "00"},
    {StoredWindow::Settei, kSectionSettei, "DenwaShinyaKaishiJi", ValueKind::Text, "23"},
    {StoredWindow::Settei, kSectionSettei, "DenwaShinyaKaishiFun", ValueKind::Text, "00"},
    {StoredWindow::Settei, kSectionSettei, "DenwaShinyaSyuuryouJi", ValueKind::Text, "08"},
    {StoredWindow::Settei, kSectionSettei, "DenwaShinyaSyuuryouFun", ValueKind::Text, "00"},
    {StoredWindow::Settei, kSectionSettei, "DenwaKijyunRyoukin", ValueKind::Text, "10"},
    {StoredWindow::Settei, kSectionSettei, "HostKijyunByou_Tei", ValueKind::Text, "60"},
    {StoredWindow::Settei, kSectionSettei, "HostKijyunByou_Kou", ValueKind::Text, "60"},
    {StoredWindow::Settei, kSectionSettei, "HostYakanKaishiJi", ValueKind::Text, "03"},
    {StoredWindow::Settei, kSectionSettei, "HostYakanKaishiFun", ValueKind::Text, "00"},
    {StoredWindow::Settei, kSectionSettei, "HostYakanSyuuryouJi", ValueKind::Text, "12"},
    {StoredWindow::Settei, kSectionSettei, "HostYakanSyuuryouFun", ValueKind::Text, "00"},
}};

}  // namespace zopteran::settings
