# The commands live in the application's core library.
target_link_libraries(${nome} PRIVATE app_core)
