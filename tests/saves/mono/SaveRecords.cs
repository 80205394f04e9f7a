// The save records as serialisable classes of the .NET runtime, with the same full names, fields
// and defaults as the game's. Compiled into the library "Morvane", the one our files name.
using System;
using System.Collections.Generic;

namespace Core
{
    [Serializable]
    public abstract class VN_SavingSystem_SaveData
    {
    }

    [Serializable]
    public class VN_Coinsystem_CoinSaveData : VN_SavingSystem_SaveData
    {
        public int coinAmount;
    }

    [Serializable]
    public class VN_Coinsystem_PendingRewardSaveData : VN_SavingSystem_SaveData
    {
        public int coinAmount;
    }

    [Serializable]
    public class VN_ProgressionSystem_MainProgressionSaveData : VN_SavingSystem_SaveData
    {
        public int mainProgression;
    }

    [Serializable]
    public class VN_ProgressionSystem_CoreProgressionsSaveData : VN_SavingSystem_SaveData
    {
        public Dictionary<string, int> coreProgressions = new Dictionary<string, int>();
    }
}

namespace Core.SettingsSaveData
{
    [Serializable]
    public class VN_SavingSystem_SettingsSaveData : Core.VN_SavingSystem_SaveData
    {
        public bool isMute = false;
        public bool hapticsOn = true;
    }
}

namespace Game.Morvane.Upgrades
{
    [Serializable]
    public class UpgradableSaveData : Core.VN_SavingSystem_SaveData
    {
        public int upgradeCount;
    }
}

namespace BaseProject.VipLevels
{
    [Serializable]
    public class VN_VipLevels_PlayedVipLevelsData : Core.VN_SavingSystem_SaveData
    {
        public List<int> playedVipLevels = new List<int>();
    }
}

namespace BaseProject.StoreSystem
{
    [Serializable]
    public class VN_StoreSystem_UpgradeSaveData : Core.VN_SavingSystem_SaveData
    {
        public Dictionary<string, int> upgradeLevels = new Dictionary<string, int>();
    }

    [Serializable]
    public class RoomUnlockData : Core.VN_SavingSystem_SaveData
    {
        public Dictionary<int, bool> isRoomsUnlocked = new Dictionary<int, bool>();
    }
}

namespace Morvane.Tavrin.Store.Tutorial
{
    [Serializable]
    public class StoreOpenSaveData : Core.VN_SavingSystem_SaveData
    {
        public Dictionary<int, bool> isTutorialAtIndexCompleted = new Dictionary<int, bool>();
    }
}

namespace BaseProject.SDK
{
    [Serializable]
    public class VN_Analytics_MissionData
    {
        public int missionID = 0;
        public bool isMissionEnded = true;
    }

    [Serializable]
    public class VN_Analytics_AnalyticsData : Core.VN_SavingSystem_SaveData
    {
        public VN_Analytics_MissionData regularMission = new VN_Analytics_MissionData();
        public VN_Analytics_MissionData vipMission = new VN_Analytics_MissionData();
    }
}

namespace NotificationVorlan.SavingSystem
{
    [Serializable]
    public class NotificationsData : Core.VN_SavingSystem_SaveData
    {
        public int version;
        public int theIndexOfTheLastNotification;
    }
}

namespace PhotoSystem.Scripts.Data
{
    [Serializable]
    public class VN_Photo_TextureSaveData : Core.VN_SavingSystem_SaveData
    {
        public byte[] rawTextureData;
        public int width;
        public int height;
    }
}
