// A run step that writes output lines itself: tools/check_walls.py must refuse every one of them
// (this file is never compiled).
void WriteCaseProgress(RunContext& run, int c) {
  run.messages.Put(Line().A("Computing lateral response of pile for load number ").I0(c));
  std::cout << "load case " << c << '\n';
  WritePlotLine(run.plot, Line().I(5, c), "Line 2 : Total number of sections");
  const std::string label = "case " + FormatI0(c);
}
