// Release text of the engine, printed in the report header.
namespace quorv {
const char* EngineVersionText() { return "2026-12.001"; }
}  // namespace quorv
