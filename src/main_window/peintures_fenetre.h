// Peinture des boîtes de dessin de la fenêtre principale.
#pragma once

class TfenetrePrincipale;

// Chacune des sept boîtes des pages qui portent une zone se peint par
// DessinerZone de sa zone, puis ajoute ce qui lui est propre (horloge et cases
// de l'énoncé, cadre des figures, dessin de la page de Figuranime et son
// trait) ; rien tant que la zone n'est pas créée (fenêtre pas encore
// préparée). Le panneau des outils se dessine par DessinerPanneauOutils ;
// l'accueil, par ZoneFigureAccueilPaint de la fiche.
void BrancherPeinturesZones(TfenetrePrincipale& fenetre);
