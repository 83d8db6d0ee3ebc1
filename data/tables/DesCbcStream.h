#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A DES-CBC decryptor with PKCS#7 padding over cipher bytes held in memory,
// the stream FileDes keeps open while it decrypts a table.
class DesCbcStream {
 public:
  using Block = std::array<uint8_t, 8>;

  // Null with the reason in *error when the key cannot be used (a weak DES key).
  static std::unique_ptr<DesCbcStream> Create(const Block& key, const Block& iv, std::vector<uint8_t> cipher,
                                              std::string* error);
  ~DesCbcStream();

  // Appends the plain bytes to `plain`. Returns false with the reason in
  // *error when the cipher text is not whole blocks or its padding is bad;
  // the bytes before the faulty last block are appended all the same.
  bool ReadToEnd(std::vector<uint8_t>& plain, std::string* error);

  // DES-CBC with PKCS#7 padding of `plain`; empty with the reason in *error
  // when the key cannot be used.
  static std::vector<uint8_t> Encrypt(const Block& key, const Block& iv, const std::vector<uint8_t>& plain,
                                      std::string* error);

 private:
  struct Context;
  DesCbcStream(std::unique_ptr<Context> context, const Block& iv, std::vector<uint8_t> cipher);

  std::unique_ptr<Context> mContext;
  Block mIV;
  std::vector<uint8_t> mCipher;
};
