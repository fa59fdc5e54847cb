// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_table.h"

#include <algorithm>
#include <vector>

#include "text/numbers.h"

namespace tavik {
namespace {

// One row of the table: a numeric id and its UTF-8 text, both fixed at compile time, so the whole
// table is a constant array.
struct Entry {
  // Compared with the int keys that Text receives; a lookup finds a row only when this value
  // equals the key exactly.
  int id;
  // Views string literals with static storage, so the view never dangles; Strings copies each one
  // into a std::string for callers that need references.
  std::string_view text;
};

// French texts on even ids, English on the next odd id, sorted by id.
constexpr Entry kTable[] = {
    {104, "Chargement du dictionnaire"},
    {105, "Loading dictionary"},
    {106, "Oui"},
    {107, "Yes"},
    {108, "Non"},
    {109, "No"},
    {110, "Fichier d'aide introuvable !"},
    {111, "Cannot find HELP file !"},
    {112, "Fichier d'initialisation introuvable !"},
    {113, "Cannot find INI file !"},
    {114, "Fichier des scores introuvable !"},
    {115, "Cannot find SCORE file !"},
    {116, "Erreur sur la touche"},
    {117, "Error on this key"},
    {118, "Veuillez réinstaller le jeu."},
    {119, "Please re-initialize the game."},
    {120, "Fichier du dictionnaire introuvable !"},
    {121, "Cannot find Dictionary file !"},
    {122, "Fichier du dictionnaire incorrect ! "},
    {123, "Dictionary file incorrect !"},
    {124, "Erreur d'écriture !"},
    {125, "Write failure !"},
    {126, "Fichier :"},
    {127, "File :"},
    {128, "Félicitations"},
    {129, "Congratulations"},
    {130, "Vous avez gagné le bonus de 500 points !"},
    {131, "You won a bonus of 500 points !"},
    {134, "Lecture d'une partie"},
    {135, "Reading of one game"},
    {136, "Enregistrement d'une partie"},
    {137, "Memorizing a game"},
    {138, "Vous allez jouer avec la"},
    {139, "You will play with the"},
    {140, "dernière partie enregistrée !"},
    {141, "last game memorized!"},
    {142, "Voulez-vous enregistrer"},
    {143, "Do you want to save"},
    {144, "la partie en cours ?"},
    {145, "the open game ?"},
    {200, "Nouveau jeu"},
    {201, "New game"},
    {202, "Arrêt jeu"},
    {203, "Stop game"},
    {204, "Réglages"},
    {205, "Adjustments"},
    {206, "Scores"},
    {207, "Scores"},
    {208, "Dictionnaire"},
    {209, "Dictionary"},
    {210, "Sons"},
    {211, "Sounds"},
    {212, "A propos"},
    {213, "About"},
    {214, "Notice"},
    {215, "Help"},
    {216, "Temps"},
    {217, "Time"},
    {218, "Résultat"},
    {219, "Result"},
    {220, "Mots"},
    {221, "Words"},
    {222, "Erreurs"},
    {223, "Failure"},
    {224, "Règles"},
    {225, "Rules"},
    {226, "Sons"},
    {227, "Sounds"},
    {228, "Espace de saisie"},
    {229, "Your word"},
    {230, "Mot inconnu !"},
    {231, "Word unknown !"},
    {232, "Le mot était"},
    {233, "The word was"},
    {234, "BRAVO !"},
    {235, "WELL DONE !"},
    {236, "<< Mot suivant >>"},
    {237, "<< Next word >>"},
    {238, "Voulez-vous ajouter ce mot ?"},
    {239, "Do you want to add this word ?"},
    {240, "Arrêt/Sauve"},
    {241, "Stop/Save"},
    {242, "<< Partie finie >>"},
    {243, "<< Game over >>"},
    {300, "Réglages de Tavik 98"},
    {301, "Adjustments of Tavik 98"},
    {302, "Difficulté initiale"},
    {303, "Initial difficulty"},
    {304, "Pas de lettre"},
    {305, "No character"},
    {306, "Une lettre"},
    {307, "One character"},
    {308, "Deux lettres"},
    {309, "Two characters"},
    {310, "Aléatoire"},
    {311, "Random"},
    {312, "Contrôle"},
    {313, "Control"},
    {314, "Mot existant"},
    {315, "Word exists"},
    {316, "Temps de réflexion"},
    {317, "Time to think"},
    {318, "Longueur du mot"},
    {319, "Length of word"},
    {320, "Clavier pour souris"},
    {321, "Keyboard for mouse"},
    {322, "Langages"},
    {323, "Languages"},
    {324, "Pondération du score"},
    {325, "Coefficient of score"},
    {326, "multiplié par"},
    {327, "multiplied with"},
    {328, "Couleurs"},
    {329, "Colors"},
    {330, "Fond grille"},
    {331, "Grid"},
    {332, "Fond clavier"},
    {333, "Keyboard"},
    {400, "Les champions de Tavik 98 pour les mots de 7 lettres"},
    {401, "The champions of Tavik 98 for 7 character words"},
    {402, "Les champions de Tavik 98 pour les mots de 6 lettres"},
    {403, "The champions of Tavik 98 for 6 character words"},
    {404, "NOMS"},
    {405, "NAMES"},
    {406, "MOTS"},
    {407, "WORDS"},
    {408, "Effacer scores"},
    {409, "Delete scores"},
    {410, "OK, c'est formidable !"},
    {411, "OK, that's great !"},
    {412, "Désirez-vous effacer les scores actuels ?"},
    {413, "Do you want to delete the actual scores ?"},
    {414, "Nouveau score !"},
    {415, "New score !"},
    {416, "Entrez votre nom :"},
    {417, "Enter your name :"},
    {500, "Dictionnaire"},
    {501, "Dictionary"},
    {502, "Mode insertion"},
    {503, "Insert mode"},
    {504, "Mode suppression"},
    {505, "Delete mode"},
    {506, "mots"},
    {507, "words"},
    {508, "Quitter"},
    {509, "Quit"},
    {510, "Mot existant !"},
    {511, "Word exists !"},
    {512, "Mot inexistant !"},
    {513, "Word does not exist !"},
    {514, "Mot ajouté !"},
    {515, "Word added !"},
    {516, "Mot supprimé !"},
    {517, "Word deleted !"},
    {518, "Ajout en cours..."},
    {519, "Adding in progress..."},
    {520, "Suppression en cours..."},
    {521, "Deletion in progress..."},
    {522, "Entrez un mot :"},
    {523, "Enter a word :"},
    {524, "Sauvegarde en cours..."},
    {525, "Saving in progress..."},
    {600, "Sons"},
    {601, "Sounds"},
    {602, "Sons désactivés"},
    {603, "Sounds OFF"},
    {604, "Sons activés"},
    {605, "Sounds ON"},
    {606, "Ecoute du son"},
    {607, "Play sound"},
    {608, "Sélection fichier"},
    {609, "File selection"},
    {610, "Evènement"},
    {611, "Event"},
    {612, "Fichier son"},
    {613, "Sound file"},
    {614, "Ouverture du jeu"},
    {615, "Beginning of the game"},
    {616, "Fermeture du jeu"},
    {617, "End of game"},
    {618, "Nouveau jeu"},
    {619, "New game"},
    {620, "Arrêt jeu"},
    {621, "Stop game"},
    {622, "Lettre bien placée"},
    {623, "Character well placed"},
    {624, "Lettre mal placée"},
    {625, "Character badly placed"},
    {626, "Lettre inexistante"},
    {627, "Character does not exist"},
    {628, "Mot correct"},
    {629, "Word correct"},
    {630, "Mot incorrect"},
    {631, "Word incorrect"},
    {632, "Temps dépassé"},
    {633, "Time out"},
    {634, "Tirage boule jaune"},
    {635, "Taking yellow marker"},
    {636, "Tirage boule noire"},
    {637, "Taking black marker"},
    {638, "Pas de son"},
    {639, "No sound"},
    // Texts of what the game adds to its design.
    {800, "Tavik 98 est déjà ouvert dans ce dossier."},
    {801, "Tavik 98 is already running in this folder."},
};

// Runs at compile time for the static_assert below. Each id must be strictly greater than the one
// before it, which keeps the table ordered for the binary search in Text and forbids two rows with
// the same id.
constexpr bool IsSorted() {
  for (size_t i = 1; i < std::size(kTable); ++i) {
    // Using >= rather than > makes a repeated id fail as well as a descending pair: 206 followed
    // by 206 stops the build.
    if (kTable[i - 1].id >= kTable[i].id) return false;
  }
  return true;
}
static_assert(IsSorted(), "the text table must be sorted by id, without repeats");

// The texts as strings, built once, so callers can hold references to them.
const std::vector<std::string>& Strings() {
  // Built on the first call only, as a function-local static. It holds one string per row in the
  // same order as kTable, so a row's index in kTable is also its index here.
  static const std::vector<std::string> strings = [] {
    std::vector<std::string> out;
    // Reserving the full count means the vector is filled with a single allocation.
    out.reserve(std::size(kTable));
    for (const auto& e : kTable) out.emplace_back(e.text);
    return out;
  }();
  return strings;
}

// The shared result for an id that has no row: a static empty string, so the returned reference
// stays valid, like those from Strings.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

// Binary search: lower_bound gives the first row whose id is not below the key. For 105 that is
// row 105 at index 1, so the result is "Loading dictionary". For 132, which no row uses, it lands
// on 134, and the id test returns the empty string.
const std::string& Text(int id) {
  const auto* it = std::lower_bound(std::begin(kTable), std::end(kTable), id,
                                    [](const Entry& e, int key) { return e.id < key; });
  // This test also covers a key above the last id, where lower_bound returns the end of the table.
  if (it == std::end(kTable) || it->id != id) return Empty();
  // The pointer difference from the start of kTable is the index of the matching string in
  // Strings.
  return Strings()[static_cast<size_t>(it - std::begin(kTable))];
}

const std::string& Text(TextId text, bool english) {
  // The English text sits one id after the French one, so english adds 1: a TextId of value 104
  // gives 104 in French and 105 in English.
  return Text(static_cast<int>(text) + (english ? 1 : 0));
}

// The number that LeadingNumber reads from langage becomes the shift added to the French id in the
// double overload.
const std::string& LocalText(TextId text, std::string_view langage) {
  return LocalText(text, LeadingNumber(langage));
}

// The id is the TextId value plus shift. With shift 1, a TextId value of 230 becomes 231, "Word
// unknown !". With shift 0 it stays the French 230.
const std::string& LocalText(TextId text, double shift) {
  // The id is held as a 16-bit integer: a sum out of its range finds nothing.
  const auto id = ToInt16(static_cast<double>(static_cast<int>(text)) + shift);
  // A sum that fits in 16 bits but names no row still gives the empty string, through Text.
  if (!id) return Empty();
  return Text(*id);
}

// Reserves the exact final length, the two texts plus one separator: "Oui" and "Non" give a
// 7-character result.
std::string JoinLines(std::string_view first, std::string_view second) {
  std::string out;
  out.reserve(first.size() + 1 + second.size());
  out += first;
  // The carriage return is the only separator added between the two texts.
  out += '\r';
  out += second;
  return out;
}

// Both parts are looked up with the same langage, so the fault and the advice come out in one
// language, joined by JoinLines into a two-line message.
std::string ReinstallMessage(TextId fault, std::string_view langage) {
  return JoinLines(LocalText(fault, langage), LocalText(TextId::kPleaseReinstall, langage));
}

}  // namespace tavik
