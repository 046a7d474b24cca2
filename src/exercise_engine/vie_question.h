// La vie d'une question sur la page des exercices : ouverture d'un exercice,
// mise en place de chaque question par le module de son chapitre, lecture et
// jugement de la réponse, fin de la question (solution, points, ligne du
// score), « Modifier », aide et clics sur les cases de réponse.
//
// Tout passe par l'enregistrement partagé donneesCommunes ; un contrôle ou une
// zone absents (moteur essayé sans fiche) ne font rien.
#pragma once

// Premier nœud de chaque chapitre (1 à 13) dans l'arbre des exercices.
constexpr int premiersNoeudsChapitres[13] = {0, 68, 115, 164, 196, 238, 266, 306, 344, 388, 445, 499, 552};
// Le chapitre (1 à 13) d'un numéro d'exercice.
int ChapitreExercice(int exercice);

// La ligne du score : 24 blancs, puis le mot.
constexpr const char* debutLigneScore = "                        Score:";

// Ouvre l'exercice n à sa première question ; une série en cours n'est
// abandonnée que si l'élève le confirme.
void OuvrirExercice(int n);
// suivante : 0 pour un nouvel exercice, 1 pour la question suivante de la série.
void NouvelleQuestion(int suivante);
// Entrée dans un champ, « Valider », « Solution » (solutionDemandee posé), fin
// du compte à rebours (tempsDepasse posé), case unique choisie.
void ValiderReponse();
void TerminerQuestion();
void AfficherCorrection();
// « Modifier » : la réponse fausse redevient modifiable.
void ReessayerQuestion();
void AideReponse();
// Un clic dans l'énoncé hors des liens, en sourisX, sourisY : cases à cocher ou à permuter.
void ClicCases();
void RafraichirZonesExercice();
void EffacerSolution();

// La boîte « Confirmation » est ouverte (la minuterie ne valide rien pendant ce temps).
bool ConfirmationOuverte();
