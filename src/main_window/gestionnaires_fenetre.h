// Les gestionnaires des contrôles de la fiche : arbres du catalogue, champs de
// réponse, boutons des pages. Ils ne tiennent que quelques tests et appellent
// les ouvreurs des pages, la vie des questions et les Figuranimes.
#pragma once

class TfenetrePrincipale;

// Branche les arbres, les champs de réponse et les boutons (sauf « Aide »,
// branché par la préparation de la fenêtre, et les cinq « Quitter »).
void BrancherGestionnaires(TfenetrePrincipale& fenetre);

// « Aide » : l'aide de la question.
void BoutonAideClick();

