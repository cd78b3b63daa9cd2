// A tour of the graph classes as a host script would use them (filled in as classes land).
#include <cstdio>

int main() {
  std::puts("graph-container tour: the graph classes are not registered yet.");
  return 0;
}
