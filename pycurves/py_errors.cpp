// The error blocks of the p-y framework and criteria as they reach the report and the runtime
// message file: the numbered texts with their values filled in, the diagnostic dumps of the
// strength profile, and the warnings of a pass over the nodes.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "pycurves/py_run.h"

namespace quorv {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Who receives reports of the strength-interface dump (error 30): the engine has no mail address
// of its own to print.
constexpr std::string_view kSupportEmailAddress = "the developers of Quorv";

struct MessageValue {
  std::string_view name;  // placeholder without braces
  std::string text;
};
using MessageValues = std::vector<MessageValue>;

// Replaces every {name} of the line by its value; a placeholder without a value stays as it is.
std::string Fill(std::string_view line, const MessageValues& values) {
  std::string out(line);
  for (const MessageValue& v : values) {
    const std::string key = "{" + std::string(v.name) + "}";
    for (std::size_t at = out.find(key); at != std::string::npos;
         at = out.find(key, at + v.text.size())) {
      out.replace(at, key.size(), v.text);
    }
  }
  return out;
}

std::string F0(double value, int d) { return FormatF0(value, d, kDecimalMark); }
std::string I0(long long value) { return FormatI0(value); }
std::string TrueFalse(bool value) { return value ? "T" : "F"; }
// A soil label as stored: ten characters, blank-padded.
std::string Label10(std::string_view label) {
  std::string text(label.substr(0, std::min<std::size_t>(label.size(), 10)));
  text.resize(10, ' ');
  return text;
}

bool UsCustomary(const RunContext& run) { return run.py.profile.units == UnitSystem::UsCustomary; }

// The depth of the deepest point of the soil property table [length].
double DeepestTableDepth(const SoilProfile& profile) {
  return profile.layerCount >= 1 ? profile.layers(profile.layerCount).layerBottom : 0.0;
}

// The values the numbered texts name, for one of the two files.
MessageValues ValuesFor(const RunContext& run, const PyPassResult& pass, bool forReport) {
  const SoilProfile& profile = run.py.profile;
  const int code = pass.runErrorCode;
  const double x = pass.errorDepth;
  const bool us = UsCustomary(run);
  const std::string lengthUnit = TrimRight(run.units.length);
  MessageValues v = {
      {"node", I0(pass.errorNode)},
      {"layer", I0(pass.errorLayer)},
      {"k", I0(pass.errorNode)},
      {"xg", F0(profile.groundSurfaceDepth, 3)},
      {"slope", F0(profile.groundSlopeAngle * kDegreesPerRadian, 2)},
      {"phid", F0(pass.errorFrictionAngle, 2)},
  };
  switch (code) {
    case kErrStrengthDepth:
      v.push_back({"x", F0(x, 4)});
      v.push_back({"depth", F0(DeepestTableDepth(profile), 4)});
      v.push_back({"unit", lengthUnit});
      break;
    case kErrUnitWeightDepth:
      // The runtime file names feet (or meters) in words, the report in symbols.
      v.push_back({"x", F0(us ? x / kInchesPerFoot : x, 4)});
      if (forReport) {
        v.push_back({"unit", us ? " ft" : " m "});
      } else {
        v.push_back({"unit", us ? " feet." : " meters. "});
      }
      break;
    case kErrFrictionDepth:
      v.push_back({"x", F0(us ? x / kInchesPerFoot : x, 3)});
      v.push_back({"unit", us ? " feet." : " meters."});
      break;
    case kErrAverageCohesionDepth:
      v.push_back({"x", FormatE(x, 12, 4, kDecimalMark)});
      v.push_back({"excess", FormatE(x - DeepestTableDepth(profile), 12, 4, kDecimalMark)});
      break;
    case kErrSandModulusNaN:
    case kErrSandMaxModulusNaN:
      v.push_back({"x", F0(us ? x / kInchesPerFoot : x, 3)});
      v.push_back({"unit", TrimRight(run.units.largeLength)});
      break;
    case kErrLayerWithoutNode: {
      const SoilLayerData& layer = profile.layers(pass.errorLayer);
      const double thickness = layer.layerBottom - layer.layerTop;
      v.push_back({"thickness", F0(thickness, 3)});
      v.push_back({"h", F0(profile.incrementLength, 3)});
      v.push_back({"N", I0(run.problem.options.NumberPileIncrements)});
      v.push_back(
          {"count",
           I0(thickness > 0.0 ? static_cast<long long>(profile.pileLength / thickness) : 0)});
      v.push_back({"unit", lengthUnit});
      break;
    }
    case kErrPyDepthAboveGround:
      v.push_back({"depth", F0(x, 3)});
      v.push_back({"unit", lengthUnit});
      break;
    default:
      v.push_back({"x", F0(x, 3)});
      v.push_back({"unit", lengthUnit});
      break;
  }
  return v;
}

// The slope note of the sand errors: only when the ground slope itself exceeds the friction
// angle (a batter alone can make the effective slope too steep).
const std::string_view* SlopeNoteFor(const RunContext& run, const PyPassResult& pass) {
  const int code = pass.runErrorCode;
  if (code != kErrSandSlope && code != kErrApiSandSlope && code != kErrSandModulusNaN &&
      code != kErrSandMaxModulusNaN) {
    return nullptr;
  }
  if (!(run.py.profile.groundSlopeAngle * kDegreesPerRadian > pass.errorFrictionAngle)) {
    return nullptr;
  }
  return code == kErrSandSlope ? kSandSlopeNoteLines : kApiSandSlopeNoteLines;
}

void WriteText(OutputChannel& out, const std::string_view* lines, int count,
               const MessageValues& values, const std::string_view* note) {
  for (int i = 0; i < count; ++i) out.Put(Fill(lines[i], values));
  if (note != nullptr) {
    for (int i = 0; i < 4; ++i) out.Put(Fill(note[i], values));
  }
}

void WriteMessage(RunContext& run, const PyMessageText& m, const PyPassResult& pass) {
  const std::string_view* note = SlopeNoteFor(run, pass);
  // Errors 31 and 32 carry the note in the report only; 2 and 9 in both files.
  const MessageValues reportValues = ValuesFor(run, pass, true);
  const MessageValues runtimeValues = ValuesFor(run, pass, false);
  const std::string_view* runtimeLines = m.runtime != nullptr ? m.runtime : m.report;
  const int runtimeCount = m.runtime != nullptr ? m.runtimeLineCount : m.reportLineCount;
  auto report = [&] { WriteText(run.report, m.report, m.reportLineCount, reportValues, note); };
  auto runtime = [&] { WriteText(run.messages, runtimeLines, runtimeCount, runtimeValues, note); };
  switch (m.files) {
    case PyMessageFiles::ReportThenMessages:
      report();
      runtime();
      break;
    case PyMessageFiles::MessagesThenReport:
      runtime();
      report();
      break;
    case PyMessageFiles::ReportOnly:
      report();
      break;
    case PyMessageFiles::MessagesOnly:
      runtime();
      break;
  }
}

// Runtime Error No. 30: the classes on the two sides of a layer boundary have no strength rule.
// A diagnostic dump in list form, each line led by one blank.
void WriteInterfaceClassDump(RunContext& run, const StrengthInterfaceDiagnosis& d) {
  OutputChannel& r = run.report;
  const SoilTypeRow* above = FindSoilType(d.soilTypeAbove);
  const SoilTypeRow* below = FindSoilType(d.soilTypeBelow);
  const std::string_view labelAbove = above != nullptr ? above->label : std::string_view();
  const std::string_view labelBelow = below != nullptr ? below->label : std::string_view();
  r.Blank();
  r.Blank();
  r.Put(" ***** Runtime Error No. 30 *****");
  r.Blank();
  r.Put(Line().A(" Error in fn_c, please report by email to ").A(kSupportEmailAddress));
  r.Blank();
  r.Put(Line()
            .A(" X depth value for f(c) = ")
            .F(6, 2, d.x)
            .A(" inches = ")
            .F(6, 2, d.x / kInchesPerFoot)
            .A(" ft"));
  r.Put(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
  r.Put(Line()
            .A(" Soil type above        = ")
            .I0(static_cast<int>(d.classAbove))
            .A(" = ")
            .A(Label10(labelAbove)));
  r.Put(Line()
            .A(" Soil type below        = ")
            .I0(static_cast<int>(d.classBelow))
            .A(" = ")
            .A(Label10(labelBelow)));
  r.Put(" cohesionless           = 2");
  r.Put(" cohesive               = 1");
  r.Put(Line()
            .A(" JBOT index             = ")
            .I0(d.strengthIndexBelow)
            .A(" = index number of strength value below depth in question"));
  r.Put(Line().A(" At tip condition       = ").A(TrueFalse(d.atTip)).A(", T = true, F = false"));
  r.Put(Line().A(" i_SoilLayer_py_Type(JBOT/2)   = ").I0(d.soilTypeAbove));
  r.Put(Line().A(" i_SoilLayer_py_Type(JBOT/2+1) = ").I0(d.soilTypeBelow));
}

// The internal error of the strength profile: a depth on a layer boundary that matches no pair
// of layers.
void WriteInterfaceNotFoundDump(RunContext& run, const StrengthInterfaceDiagnosis& d) {
  OutputChannel& r = run.report;
  r.Blank();
  r.Blank();
  r.Put(" Internal error in function C (undrained shear strength)");
  r.Put(" The layer interface cannot be located");
  r.Put(" Please contact Varnex for support");
  r.Blank();
  r.Put(Line().A(" Elevation             = ").E(15, 7, d.x));
  r.Put(Line().A(" b_AtInterface         = ").A(TrueFalse(d.atInterface)));
  r.Put(Line().A(" b_InMiddle            = ").A(TrueFalse(d.inMiddle)));
  r.Put(Line().A(" b_AtTip               = ").A(TrueFalse(d.atTip)));
  r.Put(Line().A(" b_AtNode              = ").A(TrueFalse(d.atNode)));
  r.Put(Line().A(" Layer index above     = ").I0(d.layerAbove));
  r.Put(Line().A(" Layer index below     = ").I0(d.layerBelow));
  r.Put(Line().A(" DABS(X-XLayerBottom(KTOP))    = ").E(15, 7, d.distanceAbove));
  r.Put(Line().A(" DABS(X-XLayerTop(KBOT))    = ").E(15, 7, d.distanceBelow));
}

}  // namespace

void RecordPyWarnings(RunContext& run, const PyWarningTally& warnings) {
  for (int i = 0; i < warnings.kindCount; ++i) {
    const int kind = warnings.kinds[static_cast<std::size_t>(i)];
    const int count = warnings.counts[static_cast<std::size_t>(i)];
    for (int c = 1; c <= count; ++c) {
      RecordWarning(run, -kind);
      // The Reese sand criterion also tells the runtime message file at every such node.
      if (kind == kWarnSandFriction) {
        for (std::string_view line : kSandFrictionWarningLines) run.messages.Put(line);
      }
    }
  }
}

void ReportPyPassError(RunContext& run, const PyPassResult& pass) {
  const int code = pass.runErrorCode;
  if (code <= 0) return;
  if (code == kErrInterfaceClasses) {
    WriteInterfaceClassDump(run, pass.errorInterface);
    RecordRuntimeError(run, code - 200);
    return;
  }
  if (code == kErrInternal) {
    if (pass.errorStage == PyErrorStage::Properties) {
      WriteInterfaceNotFoundDump(run, pass.errorInterface);
    } else {
      const MessageValues values = ValuesFor(run, pass, true);
      const int soilType = pass.errorLayer >= 1 && pass.errorLayer <= run.py.profile.layerCount
                               ? run.py.profile.layers(pass.errorLayer).soilType
                               : 0;
      if (pass.errorStage == PyErrorStage::Curve) {
        run.report.Put(Fill(kPyNoDefaultLine, values));
      } else if (soilType == kSoilStiffClayFreeWater) {
        run.report.Put(kStiffClayWaterNaNLine);
      } else {
        run.report.Put(Fill(kPyModulusNaNLine, values));
      }
    }
    RecordError(run, "RUN00999", kInternalErrorCode);
    return;
  }
  const PyMessageText* m = FindPyMessage(code);
  if (m == nullptr) {
    // The default-eps50 failures of the soft clays stop the run without a message.
    run.status.runErrorCode = code;
    return;
  }
  WriteMessage(run, *m, pass);
  if (m->codeName.empty()) {
    run.status.runErrorCode = code;
  } else {
    RecordError(run, m->codeName, code);
  }
}

bool ReportPyPass(RunContext& run, const PyPassResult& pass) {
  RecordPyWarnings(run, pass.warnings);
  if (pass.runErrorCode <= 0) return true;
  ReportPyPassError(run, pass);
  return false;
}

void WritePrintedDepthAboveGround(RunContext& run, int k, double depth) {
  PyPassResult pass;
  pass.runErrorCode = kErrPyDepthAboveGround;
  pass.errorNode = k;
  pass.errorDepth = depth;
  const PyMessageText* m = FindPyMessage(kErrPyDepthAboveGround);
  WriteMessage(run, *m, pass);
}

}  // namespace quorv
