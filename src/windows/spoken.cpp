// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/spoken.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/key_tables.h"

namespace tavik {
namespace {

// One row of the text table: its Say id, then the French and English renderings that Strings
// copies into slots 0 and 1.
struct Pair {
  Say id;
  std::string_view french;
  std::string_view english;
};

// In the order of Say, checked at compile time.
constexpr Pair kTexts[] = {
    {Say::kRow, "ligne", "row"},
    {Say::kLetter, "lettre", "letter"},
    {Say::kEmpty, "vide", "empty"},
    {Say::kToFind, "à trouver", "to find"},
    {Say::kWellPlaced, "bien placée", "well placed"},
    {Say::kBadlyPlaced, "mal placée", "badly placed"},
    {Say::kAbsentOne, "absente", "absent"},
    {Say::kAllWellPlaced, "toutes les lettres bien placées", "all letters well placed"},
    {Say::kYourWord, "Espace de saisie", "Your word"},
    {Say::kBallGrid, "Grille des boules", "Ball grid"},
    {Say::kColumn, "colonne", "column"},
    {Say::kBall, "boule", "ball"},
    {Say::kBallOfFullLine, "boule d'une ligne complète", "ball of a full line"},
    {Say::kBlackBall, "Boule noire", "Black ball"},
    {Say::kSecondsLeft, "secondes restantes", "seconds left"},
    {Say::kNoCountdown, "pas de décompte", "no countdown"},
    {Say::kWordCheckOn, "Contrôle du mot : activé", "Word check: on"},
    {Say::kWordCheckOff, "Contrôle du mot : désactivé", "Word check: off"},
    {Say::kSoundsOn, "Sons : activés", "Sounds: on"},
    {Say::kSoundsOff, "Sons : désactivés", "Sounds: off"},
    {Say::kRankIndicator, "Rang parmi les champions", "Rank among the champions"},
    {Say::kRankNone, "aucun", "none"},
    {Say::kRankPlace, "place", "place"},
    {Say::kKeyBackspace, "Effacer la dernière lettre", "Erase the last letter"},
    {Say::kKeyEnter, "Valider le mot", "Submit the word"},
    {Say::kKeyClear, "Effacer le mot", "Clear the word"},
    {Say::kKey, "Touche", "Key"},
    {Say::kHiddenKey, "touche sans lettre", "key without a letter"},
    {Say::kAnnouncements, "Annonces", "Announcements"},
    {Say::kUnknownWord, "mot inconnu, essai perdu", "word unknown, attempt lost"},
    {Say::kTimeOut, "Temps dépassé, essai perdu", "Time out, attempt lost"},
    {Say::kWordFound, "Mot trouvé", "Word found"},
    {Say::kWordMissed, "Mot manqué. Le mot était", "Word missed. The word was"},
    {Say::kBallDrawn, "Une boule est tirée dans la grille", "A ball is drawn into the grid"},
    {Say::kBlackBallDrawn, "Boule noire tirée", "Black ball drawn"},
    {Say::kBonus, "Ligne complète, bonus de", "Full line, bonus of"},
    {Say::kGameOver, "Partie finie. Score", "Game over. Score"},
    {Say::kShortcut, "Raccourci", "Shortcut"},
    {Say::kPalette, "Palette", "Palette"},
    {Say::kColour, "Couleur", "Colour"},
    {Say::kBackgroundChosen, "couleur à changer", "colour to change"},
    {Say::kWhite, "blanc", "white"},
    {Say::kVeryLightGrey, "gris très clair", "very light grey"},
    {Say::kLightGrey, "gris clair", "light grey"},
    {Say::kGrey, "gris", "grey"},
    {Say::kDarkGrey, "gris foncé", "dark grey"},
    {Say::kBlack, "noir", "black"},
    {Say::kRed, "rouge", "red"},
    {Say::kOrange, "orange", "orange"},
    {Say::kYellow, "jaune", "yellow"},
    {Say::kGreen, "vert", "green"},
    {Say::kCyan, "cyan", "cyan"},
    {Say::kBlue, "bleu", "blue"},
    {Say::kPurple, "violet", "purple"},
    {Say::kPink, "rose", "pink"},
    {Say::kPale, "pâle", "pale"},
    {Say::kLight, "clair", "light"},
    {Say::kDeep, "soutenu", "deep"},
    {Say::kDark, "foncé", "dark"},
    {Say::kVeryDark, "très foncé", "very dark"},
    {Say::kFrench, "Français", "French"},
    {Say::kEnglish, "Anglais", "English"},
    {Say::kFlag, "Drapeau", "Flag"},
    {Say::kSoundFile, "Fichier son", "Sound file"},
    {Say::kPlayTheSound, "Écouter le son", "Play the sound"},
    {Say::kChooseTheFile, "Choisir le fichier son", "Choose the sound file"},
    {Say::kSoundsSwitch, "Sons activés", "Sounds on"},
    {Say::kTimeToThinkBar, "Temps de réflexion, en secondes", "Time to think, in seconds"},
    {Say::kWordLengthBar, "Longueur du mot, en lettres", "Length of word, in letters"},
    {Say::kTimeToThinkValue, "Temps de réflexion choisi", "Chosen time to think"},
    {Say::kWordLengthValue, "Longueur du mot choisie", "Chosen length of word"},
    {Say::kScoresTable, "Tableau des scores", "Scores table"},
    {Say::kRank, "Rang", "Rank"},
    {Say::kName, "Nom", "Name"},
    {Say::kScore, "Score", "Score"},
    {Say::kWords, "Mots", "Words"},
    {Say::kDate, "Date", "Date"},
    {Say::kLetterKey, "Touche lettre", "Letter key"},
    {Say::kWordBeingTyped, "Mot en cours", "Word being typed"},
    {Say::kNoAction, "sans effet", "no action"},
    {Say::kCommandBar, "Barre de commandes", "Command bar"},
    {Say::kOnScreenKeyboard, "Clavier à l'écran", "On-screen keyboard"},
    {Say::kTypingHelp,
     "Tapez les lettres du mot ; Entrée le valide, Retour arrière efface une lettre, Suppr "
     "efface le mot",
     "Type the letters of the word; Enter submits it, Backspace erases a letter, Delete clears "
     "the word"},
    {Say::kDrive, "Lecteur", "Drive"},
    {Say::kFolders, "Dossiers", "Folders"},
    {Say::kSoundFiles, "Fichiers son", "Sound files"},
    {Say::kAddOrDelete, "Ajouter ou supprimer", "Add or delete"},
    {Say::kMarkedLettersAndBalls, "Lettres marquées et boules", "Marked letters and balls"},
    {Say::kGameInMiniature, "Le jeu en miniature", "The game in miniature"},
    {Say::kLanguageChoice, "Choix de la langue", "Language choice"},
    {Say::kVerticalScrollBar, "Barre de défilement verticale", "Vertical scroll bar"},
    {Say::kHorizontalScrollBar, "Barre de défilement horizontale", "Horizontal scroll bar"},
    {Say::kBoard, "Grille", "Board"},
    {Say::kAttemptLost, "essai perdu", "attempt lost"},
    {Say::kToPlay, "à jouer", "to play"},
};

// Holds only when the table has one row per Say value below kCount and row i carries id i. Spoken
// relies on this to index by the enum value directly.
constexpr bool InOrder() {
  if (std::size(kTexts) != static_cast<size_t>(Say::kCount)) return false;
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    if (static_cast<size_t>(kTexts[i].id) != i) return false;
  }
  return true;
}
// An entry inserted, removed or moved out of order stops the build here instead of giving a wrong
// text at run time.
static_assert(InOrder(), "one French and English pair for each text, in the order of Say");

// The strings are built once, on the first call, as a function-local static whose initialization
// C++ makes thread-safe. The references Spoken hands out therefore stay valid for the rest of the
// program.
const std::array<std::array<std::string, 2>, std::size(kTexts)>& Strings() {
  static const auto strings = [] {
    std::array<std::array<std::string, 2>, std::size(kTexts)> out;
    for (size_t i = 0; i < std::size(kTexts); ++i) {
      out[i][0] = std::string(kTexts[i].french);
      out[i][1] = std::string(kTexts[i].english);
    }
    return out;
  }();
  return strings;
}

// Rounds to the nearest integer, halves away from zero, and prints without decimals: 7.4 gives
// "7", 2.5 gives "3", -2.5 gives "-3".
std::string Number(double value) {
  return std::to_string(static_cast<long long>(std::llround(value)));
}

// Mark 2 reads as well placed and 1 as badly placed. Every other value, including 0, reads as
// absent.
std::string MarkWords(int mark, bool english) {
  return Spoken(mark == 2   ? Say::kWellPlaced
                : mark == 1 ? Say::kBadlyPlaced
                            : Say::kAbsentOne,
                english);
}

}  // namespace

const std::string& Spoken(Say id, bool english) {
  // id must be one of the table's entries, below kCount. english picks slot 1, otherwise slot 0
  // holds the French.
  return Strings()[static_cast<size_t>(id)][english ? 1 : 0];
}

std::string LabelValue(std::string_view label, std::string_view value, bool english) {
  std::string out(label);
  // French puts a space before the colon, English does not: "Ligne : 2" against "row: 2".
  out += english ? ": " : " : ";
  out += value;
  return out;
}

std::string BoardCellName(int row, int column, std::string_view letter, Marker marker, bool marked,
                          bool english) {
  // The place names the row and the letter position as given, with no shift. Row 2, column 3
  // holding a well-placed E reads in English as "row 2, letter 3: E, well placed".
  const std::string place = Spoken(Say::kRow, english) + " " + std::to_string(row) + ", " +
                            Spoken(Say::kLetter, english) + " " + std::to_string(column);
  std::string what;
  // An empty cell reads as empty and a "." cell as to find. Any other text is read as it stands,
  // with its marker only when marked is true.
  if (letter.empty()) {
    what = Spoken(Say::kEmpty, english);
  } else if (letter == ".") {
    what = Spoken(Say::kToFind, english);
  } else {
    what = std::string(letter);
    if (marked) {
      what += ", ";
      // Marker::kNone is spoken as absent, not as unmarked.
      switch (marker) {
        case Marker::kWellPlaced:
          what += Spoken(Say::kWellPlaced, english);
          break;
        case Marker::kBadlyPlaced:
          what += Spoken(Say::kBadlyPlaced, english);
          break;
        case Marker::kNone:
          what += Spoken(Say::kAbsentOne, english);
          break;
      }
    }
  }
  return LabelValue(place, what, english);
}

std::string AttemptSentence(const Announcement& attempt, bool english) {
  // The count is clamped into 0..kMaxLetters, so marks is read only at those positions whatever
  // attempt.letters holds.
  const int n = std::clamp(attempt.letters, 0, kMaxLetters);
  int well = 0;
  for (int k = 0; k < n; ++k) well += attempt.marks[static_cast<size_t>(k)] == 2 ? 1 : 0;
  // A row with every letter well placed collapses into one phrase. With zero letters, neither this
  // nor the loop adds text and the result is empty.
  if (n > 0 && well == n) return Spoken(Say::kAllWellPlaced, english);
  std::string out;
  for (int k = 0; k < n; ++k) {
    if (k > 0) out += ", ";
    out += std::to_string(k + 1) + " ";
    // Positions are numbered from 1, and a word shorter than the letter count reads '?' at the
    // missing places. "CAB" marked 2, 1, 0 gives "1 C well placed, 2 A badly placed, 3 B absent".
    out += k < static_cast<int>(attempt.word.size()) ? attempt.word[static_cast<size_t>(k)] : '?';
    out += ' ';
    out += MarkWords(attempt.marks[static_cast<size_t>(k)], english);
  }
  return out;
}

std::string BoardSentence(const std::vector<SpokenRow>& rows, bool english) {
  // No rows at all reads as one label: "Board: empty" in English, "Grille : vide" in French.
  if (rows.empty())
    return LabelValue(Spoken(Say::kBoard, english), Spoken(Say::kEmpty, english), english);
  std::string out;
  for (size_t r = 0; r < rows.size(); ++r) {
    const SpokenRow& row = rows[r];
    // Rows are numbered from 1 in the order of the vector, whatever their state.
    std::string label = Spoken(Say::kRow, english) + " " + std::to_string(r + 1);
    std::string what;
    switch (row.state) {
      case SpokenRow::State::kMarked: {
        // A marked row is rebuilt as an attempt so it is read like a live announcement. Only the
        // first character of each cell is used, with '?' for an empty one. Positions past
        // row.marks keep the mark the Announcement starts with.
        Announcement attempt{AnnouncementKind::kAttempt};
        attempt.letters = std::min(static_cast<int>(row.letters.size()), kMaxLetters);
        for (int k = 0; k < attempt.letters; ++k) {
          const std::string& letter = row.letters[static_cast<size_t>(k)];
          attempt.word += letter.empty() ? '?' : letter[0];
          if (static_cast<size_t>(k) < row.marks.size()) {
            attempt.marks[static_cast<size_t>(k)] = row.marks[static_cast<size_t>(k)];
          }
        }
        what = AttemptSentence(attempt, english);
        break;
      }
      case SpokenRow::State::kLost:
        what = Spoken(Say::kAttemptLost, english);
        break;
      case SpokenRow::State::kToPlay:
        // A row still to play adds "to play" to its label and reads only its filled cells with
        // their positions. Cells "", "A", ".", "E" give "2 A, 4 E". With no filled cell it reads
        // "to find".
        label += ", " + Spoken(Say::kToPlay, english);
        for (size_t k = 0; k < row.letters.size(); ++k) {
          const std::string& letter = row.letters[k];
          if (letter.empty() || letter == ".") continue;
          if (!what.empty()) what += ", ";
          what += std::to_string(k + 1) + " " + letter;
        }
        if (what.empty()) what = Spoken(Say::kToFind, english);
        break;
    }
    // Rows are joined by ". ", so each row is spoken as its own sentence.
    if (!out.empty()) out += ". ";
    out += LabelValue(label, what, english);
  }
  return out;
}

std::string AnnouncementText(const Announcement& a, bool english) {
  switch (a.kind) {
    case AnnouncementKind::kAttempt:
      return AttemptSentence(a, english);
    case AnnouncementKind::kUnknownWord:
      // An unknown word becomes the label of its own sentence: "XYZ: word unknown, attempt lost".
      return LabelValue(a.word, Spoken(Say::kUnknownWord, english), english);
    case AnnouncementKind::kTimeOut:
      return Spoken(Say::kTimeOut, english);
    case AnnouncementKind::kTimeLeft:
      return Number(a.number) + " " + Spoken(Say::kSecondsLeft, english);
    case AnnouncementKind::kWordFound:
      // Two sentences, the word and the score: a found TABLE worth 120 reads "Word found: TABLE.
      // Score: 120".
      return LabelValue(Spoken(Say::kWordFound, english), a.word, english) + ". " +
             LabelValue(Spoken(Say::kScore, english), Number(a.number), english);
    case AnnouncementKind::kWordMissed:
      return Spoken(Say::kWordMissed, english) + " " + a.word;
    case AnnouncementKind::kYellowBall:
      return Spoken(Say::kBallDrawn, english);
    case AnnouncementKind::kBlackBall:
      return Spoken(Say::kBlackBallDrawn, english);
    case AnnouncementKind::kBonus:
      // "points" is the same word in both languages, so it is not in the table.
      return Spoken(Say::kBonus, english) + " " + Number(a.number) + " points";
    case AnnouncementKind::kGameOver:
      return Spoken(Say::kGameOver, english) + " " + Number(a.number);
  }
  // Reached only for a kind outside the enumerators handled above, and then nothing is spoken.
  return {};
}

std::string BallCellName(int row, int column, BallPicture picture, bool english) {
  const std::string place = Spoken(Say::kBallGrid, english) + ", " + Spoken(Say::kRow, english) +
                            " " + std::to_string(row) + ", " + Spoken(Say::kColumn, english) + " " +
                            std::to_string(column);
  // A yellow picture reads as a ball and a green one as the ball of a full line. Every other
  // picture reads as empty.
  const Say what = picture == BallPicture::kYellow  ? Say::kBall
                   : picture == BallPicture::kGreen ? Say::kBallOfFullLine
                                                    : Say::kEmpty;
  return LabelValue(place, Spoken(what, english), english);
}

std::string ColourName(Colour colour, bool english) {
  // The lowest byte is red, the next green, the next blue. 0x000080FF gives r 255, g 128, b 0.
  const int r = static_cast<int>(colour & 0xFF);
  const int g = static_cast<int>((colour >> 8) & 0xFF);
  const int b = static_cast<int>((colour >> 16) & 0xFF);
  const int high = std::max({r, g, b});
  const int low = std::min({r, g, b});
  // A colour whose channels lie within 24 of each other is named as a grey by its brightest
  // channel. 0x00C8C8C8 has high 0xC8, which falls in the light grey band.
  if (high - low < 24) {
    const Say grey = high >= 0xF0   ? Say::kWhite
                     : high >= 0xD0 ? Say::kVeryLightGrey
                     : high >= 0xB0 ? Say::kLightGrey
                     : high >= 0x70 ? Say::kGrey
                     : high >= 0x30 ? Say::kDarkGrey
                                    : Say::kBlack;
    return Spoken(grey, english);
  }
  // The hue, in degrees.
  const double span = high - low;
  double hue;
  if (high == r) {
    // The hue comes from the channel that is highest. Adding 6 before fmod keeps hues just below
    // red in 0..360. r 255, g 128, b 0 gives 60 × 128/255 ≈ 30.1 degrees.
    hue = 60.0 * std::fmod((g - b) / span + 6.0, 6.0);
  } else if (high == g) {
    hue = 60.0 * ((b - r) / span + 2.0);
  } else {
    hue = 60.0 * ((r - g) / span + 4.0);
  }
  // The hue bands run red, orange, yellow, green, cyan, blue, purple and pink. Red wraps around 0,
  // so 30.1 degrees is orange and 340 degrees is red.
  const Say family = hue < 15 || hue >= 330 ? Say::kRed
                     : hue < 45             ? Say::kOrange
                     : hue < 70             ? Say::kYellow
                     : hue < 160            ? Say::kGreen
                     : hue < 200            ? Say::kCyan
                     : hue < 260            ? Say::kBlue
                     : hue < 300            ? Say::kPurple
                                            : Say::kPink;
  // kCount stands for "no adjective" and is checked before Spoken could be given it.
  Say shade = Say::kCount;  // none: the pure colour
  // The lowest channel measures how washed out the colour is and the highest how bright. r 0x80, g
  // 0, b 0 has hue 0 and high 0x80, so it reads "dark red", or "rouge foncé" in French.
  if (low >= 0xB0) {
    shade = Say::kPale;
  } else if (low >= 0x70 && high >= 0xF0) {
    shade = Say::kLight;
  } else if (high >= 0xF0) {
    shade = Say::kCount;
  } else if (high >= 0xA0) {
    shade = Say::kDeep;
  } else if (high >= 0x60) {
    shade = Say::kDark;
  } else {
    shade = Say::kVeryDark;
  }
  const std::string& name = Spoken(family, english);
  if (shade == Say::kCount) return name;
  const std::string& adjective = Spoken(shade, english);
  // English puts the adjective first and French after the noun, as in "light blue" against "bleu
  // clair".
  return english ? adjective + " " + name : name + " " + adjective;
}

std::string PaletteCellName(int number, Colour colour, bool english) {
  // Colour 5 holding 0x00000080 reads "Colour 5: dark red".
  return LabelValue(Spoken(Say::kColour, english) + " " + std::to_string(number),
                    ColourName(colour, english), english);
}

std::string KeyName(int key, std::string_view caption, bool english) {
  // The three editing keys have their own names and ignore the caption. Any other key reads "Key"
  // plus its caption, or "key without a letter" when the caption is empty.
  switch (key) {
    case kKeyBackspace:
      return Spoken(Say::kKeyBackspace, english);
    case kKeyEnter:
      return Spoken(Say::kKeyEnter, english);
    case kKeyClear:
      return Spoken(Say::kKeyClear, english);
    default:
      break;
  }
  return Spoken(Say::kKey, english) + " " +
         (caption.empty() ? Spoken(Say::kHiddenKey, english) : std::string(caption));
}

std::string RankIndicatorName(int red_squares, bool english) {
  const std::string value =
      red_squares <= 0 ? Spoken(Say::kRankNone, english)
                       : Spoken(Say::kRankPlace, english) + " " + std::to_string(8 - red_squares);
  return LabelValue(Spoken(Say::kRankIndicator, english), value, english);
}

}  // namespace tavik
