# SHA-256 and Base64 come from OpenSSL's EVP interface.
find_package(OpenSSL REQUIRED)
target_link_libraries(${lib} PUBLIC OpenSSL::Crypto)
