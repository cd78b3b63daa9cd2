// Placeholder for the library's exported entry points.
extern "C" {
__attribute__((visibility("default"))) void ZLInitialize_libzkzdyn_boost_graph() {}
__attribute__((visibility("default"))) void ZLTerminate_libzkzdyn_boost_graphs() {}
}
