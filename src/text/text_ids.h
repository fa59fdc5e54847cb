// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the numbered texts. Each name holds the French text's number
// in the table; the English text is the next number.
#pragma once

namespace tavik {

// Every numbered text: its name and the number of its French text. The list
// makes the enum and kAllTextIds, so that no name can be left out of either.
#define TAVIK_TEXT_IDS(X)                                                            \
  /* Messages and the dialogs of a saved game. */                                    \
  X(kLoadingDictionary, 104)       /* "Chargement du dictionnaire" */                \
  X(kYes, 106)                     /* "Oui" */                                       \
  X(kNo, 108)                      /* "Non" */                                       \
  X(kHelpFileMissing, 110)         /* "Fichier d'aide introuvable !" */              \
  X(kSettingsFileMissing, 112)     /* "Fichier d'initialisation introuvable !" */    \
  X(kScoreFileMissing, 114)        /* "Fichier des scores introuvable !" */          \
  X(kKeyError, 116)                /* "Erreur sur la touche" */                      \
  X(kPleaseReinstall, 118)         /* "Veuillez réinstaller le jeu." */             \
  X(kDictionaryFileMissing, 120)   /* "Fichier du dictionnaire introuvable !" */     \
  X(kDictionaryFileIncorrect, 122) /* "Fichier du dictionnaire incorrect ! " */      \
  X(kWriteFailure, 124)            /* "Erreur d'écriture !" */                      \
  X(kFileLabel, 126)               /* "Fichier :" */                                 \
  X(kCongratulations, 128)         /* "Félicitations" */                            \
  X(kBonusWon, 130)                /* "Vous avez gagné le bonus de 500 points !" */ \
  X(kReadingGame, 134)             /* "Lecture d'une partie" */                      \
  X(kSavingGame, 136)              /* "Enregistrement d'une partie" */               \
  X(kYouWillPlayWith, 138)         /* "Vous allez jouer avec la" */                  \
  X(kLastSavedGame, 140)           /* "dernière partie enregistrée !" */           \
  X(kDoYouWantToSave, 142)         /* "Voulez-vous enregistrer" */                   \
  X(kTheOpenGame, 144)             /* "la partie en cours ?" */                      \
  /* The main window. */                                                             \
  X(kNewGame, 200)     /* "Nouveau jeu" */                                           \
  X(kStopGame, 202)    /* "Arrêt jeu" */                                            \
  X(kAdjustments, 204) /* "Réglages" */                                             \
  X(kScores, 206)      /* "Scores" */                                                \
  X(kDictionary, 208)  /* "Dictionnaire" */                                          \
  X(kSounds, 210)      /* "Sons" */                                                  \
  X(kAbout, 212)       /* "A propos" */                                              \
  X(kHelp, 214)        /* "Notice" */                                                \
  X(kTime, 216)        /* "Temps" */                                                 \
  X(kResult, 218)      /* "Résultat" */                                             \
  X(kWords, 220)       /* "Mots" */                                                  \
  X(kFailures, 222)    /* "Erreurs" */                                               \
  X(kRules, 224)       /* "Règles" */                                               \
  X(kSoundsTitle, 226) /* "Sons" */                                                  \
  X(kYourWord, 228)    /* "Espace de saisie" */                                      \
  X(kWordUnknown, 230) /* "Mot inconnu !" */                                         \
  X(kTheWordWas, 232)  /* "Le mot était" */                                         \
  X(kWellDone, 234)    /* "BRAVO !" */                                               \
  X(kNextWord, 236)    /* "<< Mot suivant >>" */                                     \
  X(kAddThisWord, 238) /* "Voulez-vous ajouter ce mot ?" */                          \
  X(kStopSave, 240)    /* "Arrêt/Sauve" */                                          \
  X(kGameOver, 242)    /* "<< Partie finie >>" */                                    \
  /* The adjustments window. */                                                      \
  X(kAdjustmentsCaption, 300) /* "Réglages de Tavik 98" */                          \
  X(kInitialDifficulty, 302)  /* "Difficulté initiale" */                           \
  X(kNoLetter, 304)           /* "Pas de lettre" */                                  \
  X(kOneLetter, 306)          /* "Une lettre" */                                     \
  X(kTwoLetters, 308)         /* "Deux lettres" */                                   \
  X(kRandom, 310)             /* "Aléatoire" */                                     \
  X(kControl, 312)            /* "Contrôle" */                                      \
  X(kWordExistsCheck, 314)    /* "Mot existant" */                                   \
  X(kTimeToThink, 316)        /* "Temps de réflexion" */                            \
  X(kLengthOfWord, 318)       /* "Longueur du mot" */                                \
  X(kKeyboardForMouse, 320)   /* "Clavier pour souris" */                            \
  X(kLanguages, 322)          /* "Langages" */                                       \
  X(kScoreCoefficient, 324)   /* "Pondération du score" */                          \
  X(kMultipliedBy, 326)       /* "multiplié par" */                                 \
  X(kColours, 328)            /* "Couleurs" */                                       \
  X(kGridBackground, 330)     /* "Fond grille" */                                    \
  X(kKeyboardBackground, 332) /* "Fond clavier" */                                   \
  /* The scores window and the new score. */                                         \
  X(kChampionsOf7Letters, 400)  /* "Les champions ... mots de 7 lettres" */          \
  X(kChampionsOf6Letters, 402)  /* "Les champions ... mots de 6 lettres" */          \
  X(kNamesColumn, 404)          /* "NOMS" */                                         \
  X(kWordsColumn, 406)          /* "MOTS" */                                         \
  X(kDeleteScores, 408)         /* "Effacer scores" */                               \
  X(kThatsGreat, 410)           /* "OK, c'est formidable !" */                       \
  X(kDeleteScoresQuestion, 412) /* "Désirez-vous effacer les scores actuels ?" */   \
  X(kNewScore, 414)             /* "Nouveau score !" */                              \
  X(kEnterYourName, 416)        /* "Entrez votre nom :" */                           \
  /* The dictionary window. */                                                       \
  X(kDictionaryCaption, 500) /* "Dictionnaire" */                                    \
  X(kInsertMode, 502)        /* "Mode insertion" */                                  \
  X(kDeleteMode, 504)        /* "Mode suppression" */                                \
  X(kWordsUnit, 506)         /* "mots" */                                            \
  X(kQuit, 508)              /* "Quitter" */                                         \
  X(kWordExists, 510)        /* "Mot existant !" */                                  \
  X(kWordDoesNotExist, 512)  /* "Mot inexistant !" */                                \
  X(kWordAdded, 514)         /* "Mot ajouté !" */                                   \
  X(kWordDeleted, 516)       /* "Mot supprimé !" */                                 \
  X(kAdding, 518)            /* "Ajout en cours..." */                               \
  X(kDeleting, 520)          /* "Suppression en cours..." */                         \
  X(kEnterAWord, 522)        /* "Entrez un mot :" */                                 \
  X(kSaving, 524)            /* "Sauvegarde en cours..." */                          \
  /* The sounds window, then the names of the sound events in their order. */        \
  X(kSoundsCaption, 600)      /* "Sons" */                                           \
  X(kSoundsOff, 602)          /* "Sons désactivés" */                              \
  X(kSoundsOn, 604)           /* "Sons activés" */                                  \
  X(kPlaySound, 606)          /* "Ecoute du son" */                                  \
  X(kFileSelection, 608)      /* "Sélection fichier" */                             \
  X(kEvent, 610)              /* "Evènement" */                                     \
  X(kSoundFile, 612)          /* "Fichier son" */                                    \
  X(kEventBeginning, 614)     /* "Ouverture du jeu" */                               \
  X(kEventEnd, 616)           /* "Fermeture du jeu" */                               \
  X(kEventNewGame, 618)       /* "Nouveau jeu" */                                    \
  X(kEventStopGame, 620)      /* "Arrêt jeu" */                                     \
  X(kEventWellPlaced, 622)    /* "Lettre bien placée" */                            \
  X(kEventBadlyPlaced, 624)   /* "Lettre mal placée" */                             \
  X(kEventAbsent, 626)        /* "Lettre inexistante" */                             \
  X(kEventWordCorrect, 628)   /* "Mot correct" */                                    \
  X(kEventWordIncorrect, 630) /* "Mot incorrect" */                                  \
  X(kEventTimeOut, 632)       /* "Temps dépassé" */                                \
  X(kEventYellowBall, 634)    /* "Tirage boule jaune" */                             \
  X(kEventBlackBall, 636)     /* "Tirage boule noire" */                             \
  X(kNoSound, 638)            /* "Pas de son" */                                     \
  /* What the game adds to its design. */                                            \
  X(kAlreadyRunning, 800) /* "Tavik 98 est déjà ouvert dans ce dossier." */

enum class TextId : int {
#define TAVIK_TEXT_ID(name, number) name = number,
  TAVIK_TEXT_IDS(TAVIK_TEXT_ID)
#undef TAVIK_TEXT_ID
};

inline constexpr TextId kAllTextIds[] = {
#define TAVIK_TEXT_ID(name, number) TextId::name,
    TAVIK_TEXT_IDS(TAVIK_TEXT_ID)
#undef TAVIK_TEXT_ID
};

}  // namespace tavik
