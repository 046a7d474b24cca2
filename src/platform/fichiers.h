// Fichiers du dossier du programme.
#pragma once

#include <string>

// Cherche un fichier sous un dossier : "\" se lit "/", et chaque élément du
// chemin est comparé sans tenir compte de la casse. Chemin complet, "" s'il manque.
// Un nom qui sortirait du dossier (élément "..", chemin absolu) n'est pas cherché.
std::string TrouverFichier(const std::string& dossier, const std::string& nom);
