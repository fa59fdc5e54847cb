// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test under the C library's locale as the game sets it: the windows
// call setlocale(LC_ALL, "") at start, so a player under a French or German
// locale has a comma as the C library's decimal separator. A locale the
// machine lacks fails the test (scripts/setup.sh generates them).
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace tavik::test {

// The locales the number tests run under: the C locale and two with a comma.
inline constexpr const char* kGameLocales[] = {"C", "fr_FR.UTF-8", "de_DE.UTF-8"};

// Sets LC_ALL in the environment and the C library's locale from it, as the
// game does at start; gives both back at the end.
class GlobalLocale {
 public:
  explicit GlobalLocale(const std::string& name) {
    if (const char* was = std::getenv("LC_ALL")) old_env_ = was;
    old_locale_ = std::setlocale(LC_ALL, nullptr);
    ::setenv("LC_ALL", name.c_str(), 1);
    set_ = std::setlocale(LC_ALL, "") != nullptr;
  }
  ~GlobalLocale() {
    if (old_env_) {
      ::setenv("LC_ALL", old_env_->c_str(), 1);
    } else {
      ::unsetenv("LC_ALL");
    }
    std::setlocale(LC_ALL, old_locale_.c_str());
  }
  GlobalLocale(const GlobalLocale&) = delete;
  GlobalLocale& operator=(const GlobalLocale&) = delete;

  bool set() const { return set_; }

 private:
  std::optional<std::string> old_env_;
  std::string old_locale_;
  bool set_ = false;
};

// A fixture (over Base) whose parameter names the locale its test runs under.
template <class Base = ::testing::Test>
class UnderLocale : public Base, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    locale_.emplace(GetParam());
    ASSERT_TRUE(locale_->set()) << "the locale " << GetParam()
                                << " is missing: scripts/setup.sh generates it";
    const char point = *std::localeconv()->decimal_point;
    ASSERT_EQ(point, std::string(GetParam()) == "C" ? '.' : ',')
        << "the C library's decimal separator under " << GetParam();
    Base::SetUp();
  }
  void TearDown() override {
    Base::TearDown();
    locale_.reset();
  }

 private:
  std::optional<GlobalLocale> locale_;
};

// The test name's suffix: "C", "fr_FR", "de_DE".
inline std::string LocaleTestName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  return name.substr(0, name.find('.'));
}

}  // namespace tavik::test
