// The key's band colours: the palette stays apart in grey, touching is the cells'
// eight neighbours, and touching words never share a colour while one is free.
#include "model/band_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace {

using model::WordSpan;

// The relative luminance of an sRGB colour, from its linearised components.
double Luminance(const model::BandColour& c) {
  auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// CIE lightness, 0..100.
double Lightness(double luminance) { return 116.0 * std::cbrt(luminance) - 16.0; }

TEST(BandColours, ThePaletteStepsInLightnessAndKeepsBlackLettersReadable) {
  ASSERT_GE(model::kBandColourCount, 6);
  std::vector<double> lightness;
  for (const model::BandColour& c : model::kBandPalette) {
    EXPECT_NEAR(c.luminance, Luminance(c), 0.001) << c.r << " " << c.g << " " << c.b;
    // Black text on the band: the contrast ratio of (Y + 0.05) to 0.05.
    EXPECT_GE((Luminance(c) + 0.05) / 0.05, 4.5);
    lightness.push_back(Lightness(Luminance(c)));
  }
  std::sort(lightness.begin(), lightness.end());
  for (size_t i = 1; i < lightness.size(); ++i) {
    EXPECT_GE(lightness[i] - lightness[i - 1], 7.0) << "colours " << i - 1 << " and " << i;
  }
}

TEST(BandColours, WordsTouchWhenACellOfOneIsAnyOfTheEightNeighboursOfTheOther) {
  struct Case {
    WordSpan a;
    WordSpan b;
    bool touching;
  };
  const WordSpan otter{2, 1, 7, 5};  // E along row 2, columns 1..5
  for (Case c : {
           Case{otter, {3, 2, 7, 6}, true},   // the row below, side by side
           Case{otter, {0, 3, 5, 5}, true},   // crossing it downwards
           Case{otter, {1, 6, 6, 3}, true},   // corner to corner beyond its end
           Case{otter, {2, 7, 7, 4}, false},  // one cell apart along its row
           Case{otter, {4, 1, 7, 5}, false},  // two rows below
           Case{otter, {0, 6, 2, 6}, false},  // W along row 0, its last letter over column 1
           Case{otter, {5, 3, 4, 2}, false},  // N from row 5 to row 4
           Case{otter, {5, 3, 4, 3}, true},   // N from row 5 to row 3
       }) {
    EXPECT_EQ(model::Touching(c.a, c.b), c.touching)
        << c.b.row << "," << c.b.col << " d" << c.b.direction << " len " << c.b.length;
    EXPECT_EQ(model::Touching(c.b, c.a), c.touching);
  }
}

TEST(BandColours, TwoTouchingWordsTakeTheLightestAndTheDarkest) {
  // OTTER across row 1 and FERRET across row 2 beneath it, as read as one band.
  const std::vector<WordSpan> words = {{1, 0, 7, 5}, {2, 1, 7, 6}};
  const std::vector<int> colours = model::BandColours(words);
  ASSERT_EQ(colours.size(), 2u);
  const auto lightest =
      std::max_element(std::begin(model::kBandPalette), std::end(model::kBandPalette),
                       [](const auto& a, const auto& b) { return a.luminance < b.luminance; });
  const auto darkest =
      std::min_element(std::begin(model::kBandPalette), std::end(model::kBandPalette),
                       [](const auto& a, const auto& b) { return a.luminance < b.luminance; });
  EXPECT_EQ((std::set<int>{colours[0], colours[1]}),
            (std::set<int>{static_cast<int>(lightest - std::begin(model::kBandPalette)),
                           static_cast<int>(darkest - std::begin(model::kBandPalette))}));
}

TEST(BandColours, TouchingWordsDifferWheneverNoWordTouchesMoreThanFive) {
  // Random words starting in a 15 x 15 grid, the layouts kept where each word has at
  // most five neighbours, so that a free colour always exists.
  std::mt19937 random(28);
  int layouts = 0;
  int touching_pairs = 0;
  for (int attempt = 0; attempt < 2000; ++attempt) {
    std::vector<WordSpan> words(4 + attempt % 12);
    for (WordSpan& w : words) {
      w = {static_cast<int>(random() % 15), static_cast<int>(random() % 15),
           static_cast<int>(1 + random() % 8), static_cast<int>(3 + random() % 6)};
    }
    bool sparse = true;
    for (size_t i = 0; i < words.size(); ++i) {
      int degree = 0;
      for (size_t j = 0; j < words.size(); ++j)
        degree += i != j && model::Touching(words[i], words[j]);
      sparse = sparse && degree <= 5;
    }
    if (!sparse) continue;
    ++layouts;
    const std::vector<int> colours = model::BandColours(words);
    ASSERT_EQ(colours.size(), words.size());
    for (size_t i = 0; i < words.size(); ++i) {
      ASSERT_GE(colours[i], 0);
      ASSERT_LT(colours[i], model::kBandColourCount);
      for (size_t j = i + 1; j < words.size(); ++j) {
        if (!model::Touching(words[i], words[j])) continue;
        ++touching_pairs;
        EXPECT_NE(colours[i], colours[j]) << "layout " << attempt << " words " << i << ", " << j;
      }
    }
  }
  EXPECT_GT(layouts, 500);
  EXPECT_GT(touching_pairs, 1000);
}

TEST(BandColours, CrowdedWordsChooseBeforeTheirNeighbours) {
  // Seven words crowded into a 6 x 6 grid: taken in this order, the word at (2, 5)
  // would find all six colours around it.
  const std::vector<WordSpan> words = {{1, 2, 3, 3}, {3, 3, 5, 3}, {4, 3, 4, 4}, {1, 1, 7, 4},
                                       {3, 1, 6, 3}, {2, 3, 5, 4}, {2, 5, 2, 5}};
  const std::vector<int> colours = model::BandColours(words);
  for (size_t i = 0; i < words.size(); ++i) {
    for (size_t j = i + 1; j < words.size(); ++j) {
      if (!model::Touching(words[i], words[j])) continue;
      EXPECT_NE(colours[i], colours[j]) << i << ", " << j;
    }
  }
}

TEST(BandColours, SevenWordsOnOneCellUseEveryColour) {
  const std::vector<WordSpan> words(7, WordSpan{4, 4, 8, 3});
  const std::vector<int> colours = model::BandColours(words);
  EXPECT_EQ(std::set<int>(colours.begin(), colours.end()).size(), 6u);
}

TEST(BandColours, WordsApartSpreadOverThePalette) {
  // Eight words two rows apart, none touching: every colour is used before any twice.
  std::vector<WordSpan> words;
  for (int i = 0; i < 8; ++i) words.push_back({2 * i, 0, 7, 4});
  const std::vector<int> colours = model::BandColours(words);
  const std::set<int> first(colours.begin(), colours.begin() + model::kBandColourCount);
  EXPECT_EQ(first.size(), static_cast<size_t>(model::kBandColourCount));
}

}  // namespace
