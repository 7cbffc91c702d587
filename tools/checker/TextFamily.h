#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/checker/ContentFamily.h"

// The text tables of "ABLanguage/Common": the keys and one text per key in each language (CNS, EN), in
// the same order. Every key is unique and has a written text in both; the other families check that the
// keys they name are here.
class TextFamily : public ContentFamily {
  public:
    static constexpr const char* kLanguages[] = {"CNS", "EN"};

    const char* Name() const override { return "texts"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    std::vector<std::string> keys_;
    std::vector<std::vector<std::string>> texts_;
};
