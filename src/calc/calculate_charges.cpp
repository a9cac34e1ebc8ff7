#include "calc/calculate_charges.h"

#include "calc/charge_run.h"
#include "calc/time_window.h"

namespace zopteran::calc {

Checked<float> TimeOfAccess(const CalcInputs& inputs) {
  return inputs.JikokuOption0 ? DecimalHour(inputs.TimeH, inputs.TimeM)
                              : DecimalHour(inputs.DefTimeJi, inputs.DefTimeFun);
}

CalcOutcome CalculateCharges(const CalcInputs& inputs, const TariffSettings& tariffs) {
  CalcError error = CalcError::Other;
  try {
    const Checked<float> t = TimeOfAccess(inputs);
    if (t) return ChargeRun(inputs, tariffs).at(*t);
    error = t.error();
  } catch (...) {
    // A full-width text is copied to be converted: a failed allocation must
    // still end in a normal return with a message to show.
  }
  CalcOutcome failed;
  failed.error = error;
  return failed;
}

}  // namespace zopteran::calc
