// SPDX-License-Identifier: MIT
#include "flow/question_categories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zq {
namespace {

// Checks how questions are matched, counted and named by category, on sets with one question for
// each category in the list, order and repeats kept, so a question has the same index as its
// category. The counting test passes its matches on as one flag per question, from which a smaller
// set is copied out.
QuestionSet setOf(const std::vector<std::string>& categories) {
  QuestionSet set{"Set", {}};
  for (const std::string& category : categories) {
    set.questions.push_back({"Q " + category, {"a", "b"}, 1, "", {}, category, ""});
  }
  return set;
}

TEST(QuestionCategories, AQuestionIsChosenWhenItsCategoryContainsATextInAnyCase) {
  struct Case {
    const char* category;            // code page 437
    std::vector<std::string> texts;  // UTF-8, as typed
    bool chosen;
  };
  // One matching text is enough, and an empty list of texts chooses every question, even one
  // without a category. "ON/HI" matches across the slash, so the category is searched as one
  // string and not level by level.
  const Case cases[] = {
      {"Aviation/History", {}, true},
      {"", {}, true},
      {"Aviation/History", {"history"}, true},
      {"Aviation/History", {"ON/HI"}, true},
      {"Aviation/History", {"aviation/history/"}, false},
      {"Aviation/History", {"theory", "avi"}, true},
      {"Aviation/History", {"theory", "physics"}, false},
      {"", {"a"}, false},
      {"\x90tudes", {"\xc3\xa9tu"}, true},                 // CP437 144 is É; é as typed
      {"\x82t\x82", {"\xc3\x89T"}, true},                  // é in the file, É typed
      {"Caf\x82", {"caf\xe9"}, false},                     // not UTF-8: matches nothing
      {"\xe4 and \xe3", {"\xcf\x83 AND \xce\xa0"}, true},  // Σ π typed as σ Π
  };
  for (const Case& c : cases) {
    const QuestionSet set = setOf({c.category});
    EXPECT_EQ(inAnyCategory(set.questions[0], c.texts), c.chosen)
        << c.category << " / " << (c.texts.empty() ? "" : c.texts.back());
  }
}

TEST(QuestionCategories, CountsAndChoosesInTheSetsOrder) {
  // Sea stands at 0, 3 and 5 but gets one entry with a count of 3, so six questions give four
  // entries, ordered by first appearance.
  const QuestionSet set = setOf({"Sea", "", "Garden", "Sea", "Garden/Tits", "Sea"});
  const std::vector<CategoryCount> counts = categoryCounts(set);
  ASSERT_EQ(counts.size(), 4U);
  EXPECT_EQ(counts[0].category, "Sea");
  EXPECT_EQ(counts[0].count, 3U);
  EXPECT_EQ(counts[1].category, "");
  EXPECT_EQ(counts[1].count, 1U);
  EXPECT_EQ(counts[3].category, "Garden/Tits");

  const std::vector<std::string> texts = {"garden"};
  const std::vector<bool> chosen = questionsInCategories(set, texts);
  EXPECT_EQ(chosen, (std::vector<bool>{false, false, true, false, true, false}));
  const QuestionSet kept = chosenQuestions(set, chosen);
  EXPECT_EQ(kept.title, "Set");
  ASSERT_EQ(kept.questions.size(), 2U);
  EXPECT_EQ(kept.questions[0], set.questions[2]);
  EXPECT_EQ(kept.questions[1], set.questions[4]);
}

TEST(QuestionCategories, TheLineNamesWhatFitsAndCountsTheRest) {
  struct Case {
    std::vector<std::string> categories;
    std::size_t width;
    std::string line;
  };
  const std::string longName(70, 'x');
  // The widths sit on the edges: all four names take exactly 40 columns, so at 39 the line falls
  // back to two names and a count. The long name is cut to fill 79: 10 + 66 + 3 alone, and 12 + 53
  // + 3 + 11 when " and 1 more" must follow.
  const Case cases[] = {
      {{"", ""}, 79, ""},
      {{"Sea", ""}, 79, "Category: Sea"},
      {{"Sea", "Garden", "Sea"}, 79, "Categories: Sea and Garden"},
      {{"a", "b", "c"}, 79, "Categories: a, b and c"},
      {{"alpha", "beta", "gamma", "delta"}, 40, "Categories: alpha, beta, gamma and delta"},
      {{"alpha", "beta", "gamma", "delta"}, 39, "Categories: alpha, beta and 2 more"},
      {{"alpha", "beta", "gamma", "delta"}, 33, "Categories: alpha and 3 more"},
      {{longName}, 79, "Category: " + longName.substr(0, 66) + "..."},
      {{longName, "b"}, 79, "Categories: " + longName.substr(0, 53) + "... and 1 more"},
  };
  for (const Case& c : cases) {
    const std::string line = categoriesLine(setOf(c.categories), c.width);
    EXPECT_EQ(line, c.line) << c.width;
    EXPECT_LE(line.size(), c.width);
  }
}

}  // namespace
}  // namespace zq
