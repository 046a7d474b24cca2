// Fichiers du dossier du programme.
//
// La couche graphique garde le dossier du programme en chemin natif, entier
// (Services().DossierProgramme()). Le système nomme les fichiers qu'il lit ou
// lance par leur nom relatif à ce dossier, en Windows-1252 : "erreur.wav",
// "documents\zaravav.exe", le fichier d'un objet image. Un chemin absolu n'est
// que celui que la couche graphique a trouvé elle-même (la calculatrice).
#pragma once

#include <filesystem>
#include <string>

// Cherche un fichier sous un dossier natif : "\" se lit "/", et chaque élément
// du chemin est comparé sans tenir compte de la casse. Chemin natif du fichier
// (liens résolus), vide s'il manque. Un nom qui sortirait du dossier (élément
// "..", chemin absolu, lien symbolique qui mène ailleurs) n'est pas trouvé.
std::filesystem::path TrouverFichier(const std::filesystem::path& dossier, const std::string& nom);
// Le nom désigne un fichier du dossier du programme.
bool FichierDuProgramme(const std::string& nom);
