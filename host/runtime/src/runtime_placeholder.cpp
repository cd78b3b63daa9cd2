// Placeholder until the host runtime lands.
namespace zkhost {}
