// Les vérifications par défaut d'une question et leurs barèmes : réponses
// tapées, case unique, diagramme construit par l'élève, calcul mental
// chronométré ; et les prédicats qui disent si l'élève a bien construit une
// surface de cases ou un prisme avant qu'une vérification de chapitre les juge.
//
// Barèmes (pointsQuestion, jamais sous 0) : réponses tapées, baremeQuestion
// moins 2 par essai de plus ; diagramme, moins 1 par essai de plus ; case
// unique et calcul mental, tout ou rien à leur seul essai.
#pragma once

#include <string>

#include "exercise_engine/donnees_communes.h"

// Choisit la vérification selon la forme de la question.
void VerifierQuestionParDefaut(TdonneesCommunes& communes);
// Les champs 1 à nbReponses, chacun selon son genre.
void VerifierReponses(TdonneesCommunes& communes);
// La case caseJuste est-elle choisie ? La question se termine.
void VerifierChoixCase(TdonneesCommunes& communes);
// Le champ 1 d'une question chronométrée ; la question se termine.
void VerifierCalculMental(TdonneesCommunes& communes);
// Le diagramme de la figure de l'énoncé contre les valeurs attendues ; juste,
// il est verrouillé.
void VerifierDiagramme(TdonneesCommunes& communes);
// Les valeurs attendues du diagramme, séparées par une barre oblique inverse,
// arrondies, dans les valeurs de la zone de la figure de l'énoncé (11 au plus).
void LireValeursDiagramme(TdonneesCommunes& communes, const std::string& texte);

// Le damier de la figure de l'énoncé : une surface colorée ; une seule ; sans
// trou. Le prisme : une base ; une seule ; pleine. Chacun vérifie d'abord les
// précédents ; en cas d'échec : AfficherIncorrecte, ses lignes, l'essai rendu,
// faux.
bool VerifierSurface(TdonneesCommunes& communes);
bool VerifierSurfaceUnique(TdonneesCommunes& communes);
bool VerifierSurfaceNonTrouee(TdonneesCommunes& communes);
bool VerifierPrisme(TdonneesCommunes& communes);
bool VerifierPrismeUnique(TdonneesCommunes& communes);
bool VerifierPrismePlein(TdonneesCommunes& communes);
