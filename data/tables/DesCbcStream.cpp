/*
 * Decrypts and encrypts whole buffers with nettle's DES in CBC mode, adding and checking the
 * padding itself. Create prepares the key and takes over the cipher bytes, ReadToEnd then decrypts
 * them, and Encrypt works alone with a context of its own. Both directions set their key through
 * SetKey, which refuses weak ones.
 */
#include "data/tables/DesCbcStream.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

struct DesCbcStream::Context {
  des_ctx des;
};

namespace {

constexpr const char* kWeakKeyText = "The key is a known weak DES key.";

bool SetKey(des_ctx& ctx, const DesCbcStream::Block& key, std::string* error) {
  // nettle answers 1 for a usable key and 0 for a weak one.
  if (des_set_key(&ctx, key.data()) == 1) return true;
  if (error) *error = kWeakKeyText;
  return false;
}

}  // namespace

DesCbcStream::DesCbcStream(std::unique_ptr<Context> context, const Block& iv, std::vector<uint8_t> cipher)
    : mContext(std::move(context)), mIV(iv), mCipher(std::move(cipher)) {}

// Defined here because unique_ptr can only destroy Context where its definition is known.
DesCbcStream::~DesCbcStream() = default;

std::unique_ptr<DesCbcStream> DesCbcStream::Create(const Block& key, const Block& iv, std::vector<uint8_t> cipher,
                                                   std::string* error) {
  auto context = std::make_unique<Context>();
  if (!SetKey(context->des, key, error)) return nullptr;
  return std::unique_ptr<DesCbcStream>(new DesCbcStream(std::move(context), iv, std::move(cipher)));
}

bool DesCbcStream::ReadToEnd(std::vector<uint8_t>& plain, std::string* error) {
  if (mCipher.empty()) {
    // Even an empty plain text has a padding block.
    if (error) *error = "The encrypted data is empty.";
    return false;
  }
  // Rounds down: 20 bytes give 2 blocks, and the 4 left over lead to the error at the end.
  const size_t blocks = mCipher.size() / DES_BLOCK_SIZE;
  if (blocks > 0) {
    std::vector<uint8_t> out(blocks * DES_BLOCK_SIZE);
    // cbc_decrypt overwrites the vector it is given, so a copy keeps mIV intact for another call.
    Block iv = mIV;
    cbc_decrypt(&mContext->des, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv.data(),
                out.size(), out.data(), mCipher.data());
    // The last whole block carries the padding; everything before it is plain text whatever follows.
    plain.insert(plain.end(), out.begin(), out.end() - DES_BLOCK_SIZE);
    if (mCipher.size() % DES_BLOCK_SIZE == 0) {
      const uint8_t pad = out.back();
      bool valid = pad >= 1 && pad <= DES_BLOCK_SIZE;
      // Each padding byte must hold the padding length: with 16 bytes out and a last byte of 3,
      // bytes 13 to 15 must all be 3.
      for (size_t i = out.size() - (valid ? pad : 0); valid && i < out.size(); ++i) valid = out[i] == pad;
      if (valid) {
        plain.insert(plain.end(), out.end() - DES_BLOCK_SIZE, out.end() - pad);
        return true;
      }
      if (error) *error = "Padding is invalid in the last block of the encrypted data.";
      return false;
    }
  }
  if (error) *error = "The encrypted data is not a whole number of 8-byte blocks.";
  return false;
}

std::vector<uint8_t> DesCbcStream::Encrypt(const Block& key, const Block& iv, const std::vector<uint8_t>& plain,
                                           std::string* error) {
  des_ctx ctx;
  if (!SetKey(ctx, key, error)) return {};
  // Runs from 1 to 8: 13 bytes get 3 more, 16 get a full block of 8. The result is therefore never
  // empty on success.
  const size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
  std::vector<uint8_t> padded(plain);
  padded.insert(padded.end(), pad, static_cast<uint8_t>(pad));
  std::vector<uint8_t> cipher(padded.size());
  Block chain = iv;
  cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(), padded.size(),
              cipher.data(), padded.data());
  return cipher;
}
