#include "calc/tariff_windows.h"

namespace zopteran::calc {

TimeWindow HostYakanWindow(const TariffSettings& tariffs) {
  return {tariffs.HostYakanKaishiJi, tariffs.HostYakanKaishiFun, tariffs.HostYakanSyuuryouJi,
          tariffs.HostYakanSyuuryouFun};
}

TimeWindow DenwaShinyaWindow(const TariffSettings& tariffs) {
  return {tariffs.DenwaShinyaKaishiJi, tariffs.DenwaShinyaKaishiFun, tariffs.DenwaShinyaSyuuryouJi,
          tariffs.DenwaShinyaSyuuryouFun};
}

TimeWindow DenwaYakanWindow(const TariffSettings& tariffs) {
  return {tariffs.DenwaYakanKaishiJi, tariffs.DenwaYakanKaishiFun, tariffs.DenwaYakanSyuuryouJi,
          tariffs.DenwaYakanSyuuryouFun};
}

}  // namespace zopteran::calc
