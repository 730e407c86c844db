/*
 * Gives each test of a derived fixture its own empty directory under the system temp directory,
 * removed in TearDown, with helpers that read and write files in it as raw bytes or as CR LF
 * lines.
 */
#pragma once
// A fresh directory per test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kw::test {

class MitVerzeichnis : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The suite name, the test name and the process id keep different tests, and two runs of the
    // same binary at once, out of each other's directories.
    dir_ = std::filesystem::temp_directory_path() /
           ("kw_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path pfad(const std::string& name) const { return dir_ / name; }

  static std::string inhalt(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static void schreibe(const std::filesystem::path& p, const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the call returns.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // The lines of a CR LF file.
  static std::vector<std::string> zeilen(const std::filesystem::path& p) {
    std::vector<std::string> z;
    const std::string text = inhalt(p);
    // Each line, the last one too, is expected to end in CR LF, as schreibe_zeilen writes it; an
    // empty file gives no lines.
    for (std::size_t a = 0; a < text.size();) {
      const auto e = text.find("\r\n", a);
      z.push_back(text.substr(a, e - a));
      a = e + 2;
    }
    return z;
  }
  static void schreibe_zeilen(const std::filesystem::path& p, const std::vector<std::string>& z) {
    std::string text;
    for (const auto& zeile : z) text += zeile + "\r\n";
    schreibe(p, text);
  }

  std::filesystem::path dir_;
};

}  // namespace kw::test
