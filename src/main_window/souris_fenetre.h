// La souris des boîtes de dessin de la fiche : figures (figure de l'énoncé,
// figure des Figuranimes), zones de texte (énoncé, solution, cours, texte des
// Figuranimes) et panneau des outils.
#pragma once

class TfenetrePrincipale;

// Donne aux deux boîtes de figure leurs gestionnaires de souris : chaque
// événement va à la zone de la boîte.
void BrancherSourisFigures(TfenetrePrincipale& fenetre);
// Les zones de texte notent la souris, ferment la fenêtre d'information,
// suivent les liens (l'énoncé, hors des liens, coche ses cases) ; le panneau
// des outils reçoit ses appuis et ses déplacements.
void BrancherSourisTextes(TfenetrePrincipale& fenetre);
