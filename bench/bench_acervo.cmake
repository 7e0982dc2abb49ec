# Runs under the application's allocator policy, which lives in its core library.
target_link_libraries(${nome} PRIVATE app_core)
