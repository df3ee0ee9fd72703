// Code of the core that writes no output line, though it looks like it in places:
// tools/check_walls.py must pass it (this file is never compiled).
LinearisedPile pile;                                   // a type whose name begins with Line
DiagnosticBuilder e = LineError(12, in, "LOADING");    // a function whose name begins with Line
void Forward(TextSink& sink, std::string_view text) { sink.Write(text); }  // byte transport
// run.messages.Put(Line().A("in a comment"));
const char* kText = "run.messages.Put(Line()) in a string";
int PutCount(const Tally& t) { return t.OutputCount(); }
