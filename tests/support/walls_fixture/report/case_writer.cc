// A report writer: writing lines is its job, and tools/check_walls.py must let it (this file is
// never compiled).
void WriteLoadCaseStart(OutputChannel& messages, int c) {
  messages.Put(Line().A("Computing lateral response of pile for load number ").I0(c));
  messages.Blank();
}
