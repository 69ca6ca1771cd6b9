// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "bank/question_set.h"

namespace zq {

struct CategoryCount {
  std::string category;  // code page 437; empty for the questions without one
  std::size_t count = 0;
};

// The set's categories in the order they first come, each with its number of questions.
std::vector<CategoryCount> categoryCounts(const QuestionSet& set);

// Whether the question's category contains one of the texts (UTF-8, as typed), whatever the case
// of the letters; any question does when there are none.
bool inAnyCategory(const FileQuestion& question, std::span<const std::string> texts);

// Which questions of the set are in one of the categories named.
std::vector<bool> questionsInCategories(const QuestionSet& set, std::span<const std::string> texts);

// The set's questions that are chosen, in order: the others are taken out of the set given.
QuestionSet chosenQuestions(QuestionSet set, const std::vector<bool>& chosen);

// "Categories: a, b and 3 more": the categories of the set that fit a line of `width` columns,
// in code page 437; empty when the set has none.
std::string categoriesLine(const QuestionSet& set, std::size_t width);

}  // namespace zq
